#!/usr/bin/env python3
"""Makes one release archive (tools/package.sh calls it for each build):

    make_archive.py --programs DIR --name keyreplay-1.0.0-win32 --out FILE.zip

The archive holds one folder, NAME, with the programs of DIR (keyreplay.exe and
keyreplay.com), the guide docs/使用说明.md as one HTML file with its pictures inside,
and data/示例.vorn from package/data. The same inputs give the same bytes: entries in
one order, the time of the last commit (SOURCE_DATE_EPOCH when set) on each, fixed
attributes. Names are stored in code page 936, as Windows in Chinese reads them
without any flag, and in UTF-8 beside them (the Info-ZIP Unicode path field) for
tools on other systems.
"""
import argparse
import base64
import html
import os
import re
import struct
import subprocess
import sys
import time
import urllib.parse
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GUIDE = os.path.join(ROOT, "docs", "使用说明.md")
GUIDE_TITLE = "键鼠回放助手 使用说明"
SAMPLE = os.path.join(ROOT, "package", "data", "示例.vorn")
PROGRAMS = ("keyreplay.exe", "keyreplay.com")

STYLE = """
body { font-family: "Microsoft YaHei", "PingFang SC", "Noto Sans CJK SC", sans-serif;
       max-width: 52em; margin: 2em auto; padding: 0 1em; line-height: 1.6; color: #202428; }
h1, h2, h3 { line-height: 1.3; } h2 { border-bottom: 1px solid #d0d7de; padding-bottom: .2em; margin-top: 1.8em; }
code, pre { font-family: Consolas, "Courier New", monospace; background: #f3f5f7; }
code { padding: .1em .3em; border-radius: 3px; } pre { padding: .8em; overflow-x: auto; }
pre code { padding: 0; background: none; }
table { border-collapse: collapse; margin: 1em 0; } th, td { border: 1px solid #d0d7de; padding: .3em .6em; vertical-align: top; }
th { background: #f3f5f7; } img { max-width: 100%; border: 1px solid #d0d7de; }
"""


def slug(heading, used):
    """The anchor a heading gets where Markdown files are usually shown, so that the
    guide's own links (#五步做出第一个脚本) work in the HTML too."""
    text = html.unescape(re.sub(r"<[^>]+>", "", heading)).strip().lower()
    base = re.sub(r"[^\w\- ]", "", text).replace(" ", "-")
    name, n = base, 0
    while name in used:
        n += 1
        name = f"{base}-{n}"
    used.add(name)
    return name


def guide_html():
    body = subprocess.run(["cmark-gfm", "--extension", "table", "--extension", "autolink", GUIDE],
                          check=True, capture_output=True).stdout.decode("utf-8")
    used = set()
    body = re.sub(r"<h([1-6])>(.*?)</h\1>",
                  lambda m: f'<h{m[1]} id="{html.escape(slug(m[2], used))}">{m[2]}</h{m[1]}>', body)

    def inline_picture(m):
        path = os.path.join(os.path.dirname(GUIDE), html.unescape(m[1]))
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        return f'src="data:image/png;base64,{data}"'

    body = re.sub(r'src="([^":]+\.png)"', inline_picture, body)
    # The converter writes a link to a heading percent-encoded; spelled as the id is,
    # every browser finds it.
    body = re.sub(r'href="#([^"]*)"', lambda m: f'href="#{html.escape(urllib.parse.unquote(m[1]))}"', body)
    return ("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>{GUIDE_TITLE}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n{body}</body>\n</html>\n"
            ).encode("utf-8")


def dos_time(epoch):
    t = time.gmtime(max(epoch, 315532800))  # the format starts in 1980
    return (t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec // 2), ((t.tm_year - 1980) << 9) | (t.tm_mon << 5) | t.tm_mday


def zip_bytes(entries, epoch):
    """entries: (name, bytes or None for a folder), written in the order given."""
    clock, date = dos_time(epoch)
    local, central = bytearray(), bytearray()
    for name, data in entries:
        raw_name = name.encode("gbk")
        unicode_path = struct.pack("<BI", 1, zlib.crc32(raw_name)) + name.encode("utf-8")
        extra = struct.pack("<HH", 0x7075, len(unicode_path)) + unicode_path
        folder = data is None
        data = b"" if folder else data
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        packed = packer.compress(data) + packer.flush()
        method = 8 if len(packed) < len(data) else 0
        stored = packed if method == 8 else data
        crc = zlib.crc32(data)
        fields = struct.pack("<HHHHHIII", 20, 0, method, clock, date, crc, len(stored), len(data))
        offset = len(local)
        local += b"PK\x03\x04" + fields + struct.pack("<HH", len(raw_name), len(extra)) + raw_name + extra + stored
        # Made by MS-DOS 2.0: attributes are the DOS ones, folder or archive.
        attributes = 0x10 if folder else 0x20
        central += (b"PK\x01\x02" + struct.pack("<H", 20) + fields +
                    struct.pack("<HHHHHII", len(raw_name), len(extra), 0, 0, 0, attributes, offset) +
                    raw_name + extra)
    end = struct.pack("<4sHHHHIIH", b"PK\x05\x06", 0, 0, len(entries), len(entries), len(central), len(local), 0)
    return bytes(local + central + end)


def source_epoch():
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    return int(subprocess.run(["git", "-C", ROOT, "log", "-1", "--format=%ct"], check=True,
                              capture_output=True, text=True).stdout)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--programs", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    files = {}
    for program in PROGRAMS:
        with open(os.path.join(args.programs, program), "rb") as f:
            files[program] = f.read()
    files["使用说明.html"] = guide_html()
    with open(SAMPLE, "rb") as f:
        files["data/示例.vorn"] = f.read()
    names = {f"{args.name}/": None, f"{args.name}/data/": None}
    names.update({f"{args.name}/{name}": data for name, data in files.items()})
    entries = sorted(names.items(), key=lambda e: e[0].encode("utf-8"))
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "wb") as f:
        f.write(zip_bytes(entries, source_epoch()))


if __name__ == "__main__":
    sys.exit(main())

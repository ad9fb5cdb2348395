// What Explorer reads from the program files: the version in their properties, the
// icon in every size Windows asks for, the manifest. (The windows' icon is a test of
// the form window, tests/platform/form_window_icon_win_test.cpp.)
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/program_icon.h"
#include "tests/support/program_data_win.h"

namespace {

namespace fs = std::filesystem;

const wchar_t* const program_files[] = {L"keyreplay.exe", L"keyreplay.com"};

std::u16string u16(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }

// The file's version block, as the properties dialog reads it.
class VersionBlock {
 public:
  explicit VersionBlock(const fs::path& file) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    block_.resize(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, block_.data())) block_.clear();
  }
  bool present() const { return !block_.empty(); }
  const VS_FIXEDFILEINFO* fixed() const { return static_cast<const VS_FIXEDFILEINFO*>(value(L"\\")); }
  // The Chinese (PRC), Unicode string table's entry.
  std::u16string string(const wchar_t* name) const {
    const void* text = value((std::wstring(L"\\StringFileInfo\\080404B0\\") + name).c_str());
    return text ? u16(static_cast<const wchar_t*>(text)) : u"(none)";
  }
  std::vector<DWORD> translations() const {
    UINT size = 0;
    void* data = nullptr;
    if (!VerQueryValueW(block_.data(), L"\\VarFileInfo\\Translation", &data, &size)) return {};
    const auto* pairs = static_cast<const DWORD*>(data);
    return std::vector<DWORD>(pairs, pairs + size / sizeof(DWORD));
  }

 private:
  const void* value(const wchar_t* path) const {
    UINT size = 0;
    void* data = nullptr;
    return present() && VerQueryValueW(block_.data(), path, &data, &size) && size > 0 ? data : nullptr;
  }
  std::vector<BYTE> block_;
};

// The program file's resources, read without running it.
class Resources {
 public:
  explicit Resources(const fs::path& file)
      : module_(LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~Resources() {
    if (module_) FreeLibrary(module_);
  }
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  bool loaded() const { return module_ != nullptr; }
  std::string bytes(const wchar_t* type, UINT id) const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    HGLOBAL data = found ? LoadResource(module_, found) : nullptr;
    if (!data) return {};
    return std::string(static_cast<const char*>(LockResource(data)), SizeofResource(module_, found));
  }

 private:
  HMODULE module_;
};

#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD size;
  WORD id;
};
#pragma pack(pop)

// The width and height of an icon image as Windows decodes it.
SIZE decoded_size(const std::string& image, int side) {
  auto* bits = reinterpret_cast<PBYTE>(const_cast<char*>(image.data()));
  HICON icon = CreateIconFromResourceEx(bits, static_cast<DWORD>(image.size()), TRUE, 0x00030000, side, side, 0);
  SIZE size{0, 0};
  ICONINFO info{};
  if (icon && GetIconInfo(icon, &info)) {
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    size = {bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
  if (icon) DestroyIcon(icon);
  return size;
}

TEST(ProgramFile, ItsPropertiesNameTheProductItsVersionAndItsCopyright) {
  for (const wchar_t* name : program_files) {
    SCOPED_TRACE(fs::path(name).string());
    const VersionBlock version(program_folder() / name);
    ASSERT_TRUE(version.present());
    const VS_FIXEDFILEINFO* fixed = version.fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1u));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1u));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(version.translations(), std::vector<DWORD>{MAKELONG(0x0804, 1200)});
    EXPECT_EQ(version.string(L"ProductName"), u"键鼠回放助手");
    EXPECT_EQ(version.string(L"ProductVersion"), u"1.0.0");
    EXPECT_EQ(version.string(L"FileVersion"), u"1.0.0");
    EXPECT_EQ(version.string(L"OriginalFilename"), u16(name));
    EXPECT_EQ(version.string(L"FileDescription").rfind(u"键鼠回放助手", 0), 0u);
    EXPECT_EQ(version.string(L"LegalCopyright").rfind(u"Copyright © 2026 ", 0), 0u);
  }
}

TEST(ProgramFile, ItsIconHasEverySizeWindowsAsksForAndEachDecodes) {
  for (const wchar_t* name : program_files) {
    SCOPED_TRACE(fs::path(name).string());
    const Resources resources(program_folder() / name);
    ASSERT_TRUE(resources.loaded());
    // Explorer shows the first icon group; the windows load the same one.
    const std::string group = resources.bytes(RT_GROUP_ICON, PROGRAM_ICON);
    ASSERT_GE(group.size(), 6u);
    WORD count = 0;
    std::memcpy(&count, group.data() + 4, sizeof(count));
    ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));
    std::set<int> sides;
    for (WORD i = 0; i < count; ++i) {
      IconGroupEntry entry;
      std::memcpy(&entry, group.data() + 6 + i * sizeof(entry), sizeof(entry));
      const int side = entry.width == 0 ? 256 : entry.width;
      SCOPED_TRACE(side);
      sides.insert(side);
      EXPECT_EQ(entry.bits, 32);
      const std::string image = resources.bytes(RT_ICON, entry.id);
      ASSERT_EQ(image.size(), entry.size);
      // The largest is kept as PNG, as Windows Vista and later read it.
      EXPECT_EQ(image.rfind("\x89PNG", 0) == 0, side == 256);
      const SIZE decoded = decoded_size(image, side);
      EXPECT_EQ(decoded.cx, side);
      EXPECT_EQ(decoded.cy, side);
    }
    EXPECT_EQ(sides, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
  }
}

TEST(ProgramFile, ItsManifestNamesWindows7To11AndLongPaths) {
  const Resources resources(program_folder() / L"keyreplay.exe");
  ASSERT_TRUE(resources.loaded());
  const std::string manifest = resources.bytes(RT_MANIFEST, 1);
  for (const char* part : {
           "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
           "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
           "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
           "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
           "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>",
           "Microsoft.Windows.Common-Controls", "PerMonitorV2", "asInvoker",
       })
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

}  // namespace

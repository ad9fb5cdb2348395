/*
 * Splits `patterns` at each "|" and asks `files` for each pattern in turn, moving every name it
 * finds into one list and dispatching pending messages after each.
 */
#include "storage/list_files.h"

#include "platform/split_text.h"

std::vector<std::string> list_files(const Files& files, Waiter& waiter, std::string_view directory,
                                    std::string_view patterns) {
  std::vector<std::string> names;
  for (const std::string& pattern : split_text(patterns, "|")) {
    for (std::string& name : files.find_files(directory, pattern)) {
      names.push_back(std::move(name));
      waiter.dispatch_pending_messages();
    }
  }
  return names;
}

#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "common/files.h"

namespace bw::bake {

// Remembers what each file of an output folder was made from, so that only changed ones are made again.
// Outputs are named relative to the folder. Make may be called from several threads.
class Stamps {
 public:
  explicit Stamps(Path folder);
  // Saves the stamps, so that a bake that fails halfway keeps what it has done.
  ~Stamps();

  // Calls `make` with the output's full path, unless the file is there and was made from the same `recipe`: any text
  // that holds all it depends on. Answers the note that `make` answered, now or then.
  std::string Make(const std::string& output, std::string_view recipe,
                   const std::function<std::string(const Path&)>& make);
  // Writes a small output, such as an index, that needs no stamp.
  void Write(const std::string& output, std::string_view content);
  // Deletes every file of the folder that this run has not asked for.
  void RemoveStale();

  // How many outputs this run had to make.
  int madeCount() const { return madeCount_; }

 private:
  struct Stamp {
    std::string hash;
    std::string note;
  };

  Path folder_;
  std::mutex mutex_;
  std::map<std::string, Stamp> stamps_;
  std::set<std::string> wanted_;
  int madeCount_ = 0;
};

}  // namespace bw::bake

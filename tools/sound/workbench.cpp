/*
 * Makes and alters waves by running sox, abc2midi and fluidsynth in a temporary folder that lives
 * as long as the Workbench. Each step writes its input there, calls Run and reads the resulting
 * raw floats back. The file names are fixed and later steps overwrite them, so one Workbench must
 * not be used by two threads at once.
 */
#include "sound/workbench.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace bw::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// sox clips between its effects, so they are given room.
constexpr double kHeadroom = -24;

const std::string kRate = std::to_string(Wave::kRate);
// This has to match the floats, rate and channels that Wave reads and writes. It must also stay
// below kRate, since these strings are initialised in order.
const Words kRawFormat = {"-t", "f32", "-r", kRate, "-c", std::to_string(Wave::kChannels)};

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

Workbench::Workbench() {
  std::string pattern = std::filesystem::temp_directory_path() / "bake-sound-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  folder_ = pattern;
}

Workbench::~Workbench() {
  // With an error code remove_all reports trouble there instead of throwing out of the destructor.
  std::error_code ignored;
  remove_all(folder_, ignored);
}

Wave Workbench::Synthesise(const Words& arguments, const Words& effects) const {
  // The synth works on one channel, and the output format in RunSox makes it two.
  return RunSox({"-r", kRate, "-c", "1", "-n"},
                Words{"synth"} + arguments + Words{"gain", std::to_string(kHeadroom)} + effects);
}

Wave Workbench::Perform(const std::string& abc) const {
  // The tune passes from tune.abc through tune.mid to out.raw, so the order of the two programs
  // matters.
  WriteFile(folder_ / "tune.abc", abc);
  // abc2midi reports success whatever it finds, and a bar of the wrong length would put the voices out of step.
  const std::string remarks = Run({"abc2midi", "tune.abc", "-o", "tune.mid"});
  if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
    throw std::runtime_error(remarks);
  }
  // Loaded this way, only the instruments that the tune asks for are decoded, which is far less work.
  WriteFile(folder_ / "setup", fmt::format("load {} 0\n", kSoundFont));
  Run(Words{"fluidsynth", "-niq", "-R0", "-C0", "-f", "setup", "-r", kRate} +
      Words{"-o", "synth.dynamic-sample-loading=1", "-o", "player.reset-synth=0", "-o", "synth.default-soundfont="} +
      Words{"-T", "raw", "-O", "float", "-F", "out.raw", "tune.mid"});
  return Wave::ReadRaw(folder_ / "out.raw");
}

Wave Workbench::Apply(const Words& effects, Wave wave) const {
  if (effects.empty()) return wave;
  // The lowered level does not last: Renderer sets the peak again after the effects.
  wave.SetPeak(kHeadroom);
  wave.WriteRaw(folder_ / "in.raw");
  return RunSox(kRawFormat + Words{"in.raw"}, effects);
}

Wave Workbench::RunSox(const Words& input, const Words& effects) const {
  // -R makes the noise the same at every bake.
  Run(Words{"sox", "-R", "-V1"} + input + kRawFormat + Words{"out.raw"} + effects);
  return Wave::ReadRaw(folder_ / "out.raw");
}

// Runs a program found on the PATH, waits for it and answers all that it printed. It throws if the
// program cannot start or does not end with code 0.
std::string Workbench::Run(Words command) const {
  std::vector<char*> arguments;
  // The pointers lead into `command`, which must stay unchanged until the spawn. A null pointer
  // ends the list.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in this order: the folder is changed first, so that "log" is created inside
  // it, and standard error then joins standard output there.
  posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // posix_spawnp returns its error number instead of setting errno.
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

  int status = 0;
  const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
  // The log is read before the outcome is judged, so that a failure can show what the program
  // said.
  const std::string output = ReadFile(folder_ / "log");
  if (!succeeded) throw std::runtime_error(fmt::format("{}\n{}", fmt::join(command, " "), output));
  return output;
}

}  // namespace bw::bake

/*
 * Runs the host program as a child process through a shell and judges it from outside, by its exit
 * status and by what it prints. Each run gets a scratch package and data folder, and a signal is
 * sent only after the scripts have printed that they started.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "witness_package.h"

namespace kr {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

class HostProgramTest : public testing::Test {
 protected:
  HostProgramTest() { WriteWitnessPackage(package); }

  /// Runs the host to its end, sending it `signal` once the scripts have started. Leaves all that
  /// it printed in `output` and returns its exit status.
  int Run(const std::string& arguments, int signal = 0, const std::string& environment = "") {
    // The shell prints its process number and then becomes the host by exec, so the number read
    // first is the host's own and signals reach it directly.
    const std::string command = fmt::format("echo $$; {} exec '{}/bin/korvalith-host' {} 2>&1",
                                            environment, Application::installPath(), arguments);
    std::FILE* pipe = popen(command.c_str(), "r");
    char line[4096];
    const pid_t process = std::stoi(std::fgets(line, sizeof(line), pipe));
    for (output.clear(); std::fgets(line, sizeof(line), pipe); output += line) {
      if (signal && line == std::string("started\n")) kill(process, signal);
    }
    const int status = pclose(pipe);
    // A host that a signal kills gives -1, so a 0 after SIGTERM shows that it quit by itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Folders(const std::string& package, const std::string& data) {
    return fmt::format("--package '{}' --data '{}' ", package, data);
  }

  ScratchFolder package;
  ScratchFolder data;
  // Initialised from the two folders above, which must stay declared before it. The nested path
  // does not exist yet; the host has to make it.
  const std::string folders = Folders(package.path(), data / "made/by/the/host");
  std::string output;
};

TEST_F(HostProgramTest, QuitsThroughTheHookAfterItsFramesOrOnASignal) {
  constexpr const char* kCleanRun = "started\nQuit\nCleanup Over\n";
  EXPECT_EQ(Run(folders + "--frames 2 --screenshot " + data / "last.png"), 0);
  EXPECT_THAT(output, EndsWith(kCleanRun));
  // A PNG file starts with one byte that is no letter, followed by these three.
  EXPECT_EQ(Files::Read(data / "last.png").substr(1, 3), "PNG");
  for (const int signal : {SIGINT, SIGTERM}) {
    // Without a frame count only the signal ends the run.
    EXPECT_EQ(Run(folders, signal), 0);
    EXPECT_THAT(output, EndsWith(kCleanRun));
  }
}

TEST_F(HostProgramTest, EndsWithTheCodeThatTheScriptsQuitWith) {
  EXPECT_EQ(Run(folders, 0, "WITNESS_EXIT_CODE=3"), 3);
  EXPECT_THAT(output, EndsWith("started\nQuit\nCleanup Over\n"));
}

TEST_F(HostProgramTest, SaysInOneLineWhatCannotBeUsed) {
  const auto oneLine = [](const std::string& words) {
    // The pattern must match the whole output, so a second line or a stack trace fails it.
    return MatchesRegex("korvalith-host: [^\n]*" + words + "[^\n]*\n");
  };
  EXPECT_EQ(Run(Folders(package / "missing", data.path())), 1);
  EXPECT_THAT(output, oneLine("missing is not a folder"));
  EXPECT_EQ(Run(Folders(data.path(), data.path())), 1);
  EXPECT_THAT(output, oneLine("no readable Assemblies/"));
  // A file where the data folder should be.
  EXPECT_EQ(Run(Folders(package.path(), package / "mono_android_config.xml")), 1);
  EXPECT_THAT(output, oneLine("the data folder"));

  package.Write("Assemblies/ScriptProj.dll", "damaged");
  // Comes last, as the package stays damaged from here on.
  EXPECT_EQ(Run(folders), 1);
  EXPECT_THAT(output,
              HasSubstr("korvalith-host: the script assembly ScriptProj cannot be loaded\n"));
}

}  // namespace
}  // namespace kr

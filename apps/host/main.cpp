/*
 * Parses the command line into one HostOptions, checks both folders and runs the host, turning
 * exceptions from those steps into a message and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "main_loop.h"
#include "preflight.h"

namespace {

void DescribeOptions(CLI::App& app, kr::HostOptions& options) {
  app.add_option("--package", options.package,
                 "The application package, a folder that is only read")
      ->required()
      ->type_name("DIR");
  app.add_option("--data", options.data,
                 "The folder for preferences and downloads; made if missing")
      ->required()
      ->type_name("DIR");
  // Without this option the field stays empty, which RunFrames takes as no limit; 0 is refused.
  app.add_option("--frames", options.frames, "Quit after this many frames at the latest")
      ->check(CLI::Range(1, INT_MAX).description(""))
      ->type_name("N");
  app.add_option("--screenshot", options.screenshot, "Save the last frame")->type_name("FILE.png");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Runs a game's scripts until they quit, or until SIGINT or SIGTERM.",
               "korvalith-host");
  kr::HostOptions options;
  DescribeOptions(app, options);
  CLI11_PARSE(app, argc, argv);

  try {
    // Relative paths are resolved here, so a later change of the working folder cannot redirect
    // them.
    options.package = std::filesystem::absolute(options.package);
    options.data = std::filesystem::absolute(options.data);
    // Comes first, so that a bad package leaves no new data folder behind.
    kr::CheckPackage(options.package);
    kr::PrepareDataFolder(options.data);
    return kr::RunHost(options);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "korvalith-host: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}

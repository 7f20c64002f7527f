/*
 * Turns a content folder into a package or a content server's files, by way of Release. Both verbs
 * fill the same Arguments while CLI11 parses; main then loads the source and runs the verb that
 * was given. Publishing also loads the earlier versions that need patches.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "pack/release.h"

namespace {

struct Arguments {
  std::string source;
  std::string output;
  std::string version;
  kr::Release::PackageOptions package;
  bool compress = false;
  // Pairs of a version and its source folder: --patch-from 1.0 old adds the pair of 1.0 and old.
  std::vector<std::pair<std::string, std::string>> patchFrom;
};

CLI::App* AddVerb(CLI::App& app, const char* name, const char* help, Arguments& arguments) {
  CLI::App* verb = app.add_subcommand(name, help);
  verb->add_option("source", arguments.source, "The content; see docs/formats.md")
      ->required()
      ->check(CLI::ExistingDirectory);
  verb->add_option("output", arguments.output, "The folder to write into")->required();
  verb->add_option("--version", arguments.version, "Numbers joined by points")->required();
  return verb;
}

void Publish(const kr::Release& release, const Arguments& arguments) {
  kr::Release::PublishOptions options{arguments.compress};
  // An earlier version is read anew from its source folder, so that must still exist; FromFolder
  // throws if it does not.
  for (const auto& [version, folder] : arguments.patchFrom) {
    options.patchFrom.push_back(kr::Release::FromFolder(version, folder));
  }
  const auto [path, id] = release.Publish(arguments.output, options);
  fmt::print("{}\t{}\n", path, id);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  CLI::App app("Packs a game's content.", "korvalith-pack");
  // Exactly one verb, so the two cannot both write to the shared arguments.
  app.require_subcommand(1);

  CLI::App* package = AddVerb(app, "package", "Write an application package", arguments);
  package->add_flag("--offset-table", arguments.package.useOffsetTable,
                    "Join the bundles into one file");
  package->add_option("--leave-out", arguments.package.leftOut,
                      "A file that the game is to download when it needs it");

  CLI::App* publish =
      AddVerb(app, "publish", "Write a content server's files; print the catalogue's path and id",
              arguments);
  publish->add_flag("--compress", arguments.compress, "Store the files compressed");
  publish->add_option("--patch-from", arguments.patchFrom, "Add a patch from an earlier version")
      ->type_name("VERSION SOURCE");

  try {
    app.parse(argc, argv);
    const auto release = kr::Release::FromFolder(arguments.version, arguments.source);
    // A subcommand converts to true if it was on the command line.
    if (*package) release.WritePackage(arguments.output, arguments.package);
    if (*publish) Publish(release, arguments);
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here too, and gives 0. This handler has to precede the next one,
    // since ParseError derives from std::exception.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "korvalith-pack: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

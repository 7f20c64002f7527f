/*
 * Gives the installed bindings and the command line to the bindings tool.
 */
#include "bindings/mirror/bindings_tool.h"
#include "bindings/registry/exposed_types.h"

int main(int argc, char** argv) {
  return kr::RunBindingsTool(kr::InstallBindings(), argc, argv);
}

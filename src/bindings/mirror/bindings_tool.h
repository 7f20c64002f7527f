#pragma once

namespace kr {

class Rows;

/// The command line of korvalith-bindings, over any set of rows. Returns the exit code.
int RunBindingsTool(const Rows& rows, int argc, char** argv);

}  // namespace kr

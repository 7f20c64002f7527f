#pragma once

namespace kr {

class Rows;

/// Gives the scripts every type of the host. Call it before they start.
const Rows& InstallBindings();

}  // namespace kr

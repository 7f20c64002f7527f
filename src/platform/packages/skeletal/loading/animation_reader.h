#pragma once

#include "platform/packages/skeletal/loading/file_context.h"

namespace kr::skeletal {

/// Reads the "animations" of a skeleton file, once everything that they key is known.
void ReadAnimations(Json animations, const FileContext& file);

/// The payload fields of `json`, with those of `fallback` for the ones that it lacks.
EventPayload ReadPayload(Json json, const EventPayload& fallback = {});

}  // namespace kr::skeletal

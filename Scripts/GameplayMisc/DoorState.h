/*
 * The states of a door; Open is 0, so a zero-initialised value means open.
 */
#pragma once

namespace GameplayMisc {

enum class DoorState { Open = 0, Closed = 1 };

}  // namespace GameplayMisc

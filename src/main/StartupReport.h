#pragma once

namespace rr {

// The processor time the process has used since it was created, its own threads' and the
// system's for them, in milliseconds: at the first frame, what the start cost.
double ProcessorMillisecondsSoFar();

// Prints, at once and on a line of its own, that the first frame is done and what the start
// cost, so that whoever started the game can time the start to it.
void PrintFirstFrame();

}  // namespace rr

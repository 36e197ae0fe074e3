#pragma once

// Runs `work` at the next scheduler tick, as a Java side's answer arrives on the GL thread
// between frames (never inside the call that asked for it). A null `work` runs nothing.
void runAtNextFrame(void (*work)());

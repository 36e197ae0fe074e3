#pragma once

// A number from `min` to `max` drawn from the game's one generator, lrand48 (seeded by the
// game world with srand48). Float rounding can make it equal to `max`.
float fgRangeRand(float min, float max);

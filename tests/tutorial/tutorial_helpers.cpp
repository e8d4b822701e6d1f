// The level screen test fixture of tests/level, shared rather than copied.
#include "level/level_helpers.cpp"

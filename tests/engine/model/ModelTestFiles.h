// Scratch files for the model tests: each test writes its OBJ and MTL text
// into a fresh temporary folder and names it by a data path (backslashes,
// relative to the working directory), as the game's own files are named, so
// that "mtllib" resolves against the model's folder exactly as in the game.
#pragma once

#include "tests/support/ScratchFiles.h"

namespace cellbreaker::model_test {

using cellbreaker::test::dataPathOf;
using cellbreaker::test::ScratchFiles;

} // namespace cellbreaker::model_test

#pragma once

#include <cstddef>

// What the toolkit alone needs for the work that the program's benchmarks measure: the
// floors that bench/FloorBench.cpp compares the program with. Plain Qt, none of our code.
namespace FloorWork {

// Reads the file and decodes it as UTF-8 with QStringDecoder; returns the characters.
std::size_t ReadAndDecode(const char* path);
// The same, and the text shown in a visible text box.
void ReadDecodeAndShow(const char* path);

// What a label tick of lessons 3 and 4 does, with the toolkit alone, `labels` times: the
// file read and decoded into a visible text box, which already holds that text, and a
// short text drawn into a picture of the drawing surface's size. Keeps its window and
// picture between calls.
void LabelTick(const char* path, int labels);

} // namespace FloorWork

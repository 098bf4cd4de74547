#pragma once

#include <array>

// The nine lesson text files, each by the step it explains. They are looked up by these
// bare names in the working directory at every load.
namespace LessonFile {

inline constexpr char AxesIntro[] = "t1_1.txt"; // lesson 2, before the axes
inline constexpr char XAxis[] = "t1_2.txt";     // lesson 2, the x axis
inline constexpr char YAxis[] = "t1_3.txt";     // lesson 2, the y axis
inline constexpr char XMarks[] = "t3_4.txt";    // lesson 3, the x marks
inline constexpr char XLabels[] = "t3_5.txt";   // lesson 3, the x labels
inline constexpr char YMarks[] = "t4_4.txt";    // lesson 4, the y marks
inline constexpr char YLabels[] = "t4_5.txt";   // lesson 4, the y labels
inline constexpr char Sine[] = "t1_5.txt";      // lesson 5
inline constexpr char Cosine[] = "t1_6.txt";    // lesson 6

// All nine, in the order the course first shows them.
inline constexpr std::array<const char*, 9> All = {AxesIntro, XAxis,   YAxis, XMarks, XLabels,
                                                   YMarks,    YLabels, Sine,  Cosine};

} // namespace LessonFile

// The sizes and fonts of the exam sheet's boxes that a question file's text must fit in.
#pragma once

namespace exam {

// A control's place in twips within its parent.
struct TwipBox
{
    float left;
    float top;
    float width;
    float height;
};

// Every window sets its text in this family.
inline constexpr char fontFamily[] = "Arial";

// The banner at the foot of the sheet: one row's line 2, word-wrapped
// and cut off below its height.
inline constexpr TwipBox bannerLabel{720, 7320, 9855, 975};
inline constexpr double bannerPoints = 36;
inline constexpr bool bannerBold = true;

// The template question box: line 3, word-wrapped, scrolling vertically.
inline constexpr TwipBox questionBox{840, 600, 5895, 855};
inline constexpr double questionPoints = 12;
inline constexpr bool questionBold = false;

// The most rows a sheet holds, after the template row 0.
inline constexpr int maxRows = 1000;

} // namespace exam

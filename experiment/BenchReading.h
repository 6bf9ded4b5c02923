#pragma once

#include <QString>

namespace experiment {

// Where the bench's pictures put the readings (the calibration the pictures
// are drawn to): the pointer's reading edge lies 28 px below the top of
// every hanger picture; the dynamometer's 0 N mark is row 184 of its
// picture and its marks are 80 px apart; the ruler's 0 line is its top row
// and 40 px make 1 cm.
inline constexpr int readingEdgeBelowHangerTop = 28;
inline constexpr int zeroMarkRow = 184;
inline constexpr int pixelsPerNewton = 80;
inline constexpr int pixelsPerCentimetre = 40;
inline constexpr int lastMark = 3;       // N
inline constexpr int lastRulerLine = 13; // cm

// What a pupil reads off the bench with the pointer's reading edge at page
// row pointerRow, the dynamometer's 0 N mark at row zeroMark and the ruler's
// 0 line at row rulerZero: "Указатель стоит на отметке 1 Н шкалы
// динамометра и на линии 2 см линейки.", or between two marks or lines.
QString pointerReading(int pointerRow, int zeroMark, int rulerZero);

} // namespace experiment

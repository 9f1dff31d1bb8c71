#pragma once
// Fields that show numbers (days, years, Julian Days, clock times) are given a new text at every
// arrow click, and shaping that text (HarfBuzz, again when it is painted and measured) was the
// larger part of what a field cost a click. Digits need no shaping: laid out from the font's
// advances they give the same pixels, since DejaVu Sans, the platform's font, kerns no pair of
// digits, separators (. : / - and the minus sign) or spaces (tests/platform/numbers_font_uitest
// draws every such pair both ways). Letters would lose their kerning ("W5" in an ISO week, "BC"),
// so only fields whose every text the program sets is made of these characters, or of the
// lowercase words that test also draws, are given this font; what a user types into one (a feast
// phrase in a row's day field) loses only its kerning, and a script that cannot be read
// unshaped is shaped regardless.

#include <QString>

class QWidget;

namespace chronel {

// The characters a numbers field may show without its pixels changing.
QString NumberCharacters();

// Gives the widget its font with shaping skipped where the script allows it.
void ShowsNumbers(QWidget* field);

}  // namespace chronel

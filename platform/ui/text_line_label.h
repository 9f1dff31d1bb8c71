#pragma once
// A line of prose that changes at every arrow click (the feasts and Roman date under a region's
// row), cut at the right with "…" where it does not fit, the whole text in its tooltip.
//
// A QLabel shaped such a text three times for each new day: to elide it, to size it and to
// paint it, each time a QTextLayout of some fifty glyphs. This label lays the line out once per
// text and paints that layout. It draws exactly what the QLabel draws (left aligned, centred
// vertically, in its font and WindowText colour) and, being opaque, the window's colour beneath
// (a label on another background would need to paint that); its text() is the line as shown,
// so the accessible interface and the tests read it as a QLabel's. Plain text only.

#include <QLabel>
#include <QString>
#include <QTextLayout>

namespace chronel {

class TextLineLabel : public QLabel {
public:
    explicit TextLineLabel(QWidget* parent = nullptr);

    // Shows text, elided to the label's width, the whole of it in the tooltip; the same text
    // again changes nothing.
    void ShowLine(const QString& text);
    // The text last given, before eliding.
    const QString& FullText() const { return full_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void LayOut();

    QString full_;
    QTextLayout layout_;
    bool laidOut_ = false;
};

}  // namespace chronel

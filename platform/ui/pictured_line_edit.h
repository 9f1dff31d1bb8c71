#pragma once
// A text field that the program gives a new text at every arrow click, made cheap to update.
//
// It is opaque: it paints its palette's window colour around the panel's rounded corners, which
// is what a dialog beneath it shows, so the window beneath is not repainted with every new text
// (a field on another background would need to paint that).
//
// A field whose program-set texts come back (a day of the month, a weekday) can keep pictures:
// it keeps the picture of each such text as it painted it and, while nobody is editing it,
// paints a text it has shown before by copying that picture. Laying out, measuring and drawing
// the digits again at every new day was most of what such a field cost a click, while the
// pixels were the same as a month before.
//
// Only what QLineEdit itself would paint is copied, so the field looks and behaves exactly as a
// QLineEdit: a picture is taken (by QLineEdit's own painting, into a pixmap) after ShowText, with
// the cursor at the start; it is used only while the field has no focus, no selection and no
// mouse over it, with the cursor still at the start (which fixes where the text sits), at the
// scale it was taken at and with its window as active or inactive as then (the two states keep
// pictures of their own). A change of font, palette, style, read-only or enabled state,
// direction or size drops every picture. Settings that send no change event
// (alignment, placeholder text, frame) are to be made before the first text is shown.
//
// Like SelectableValueLabel it has no Q_OBJECT of its own, so Qt gives it a QLineEdit's
// accessible interface.

#include <QHash>
#include <QLineEdit>
#include <QPixmap>
#include <QString>

namespace chronel {

class PicturedLineEdit : public QLineEdit {
public:
    explicit PicturedLineEdit(QWidget* parent = nullptr);

    // Whether the field keeps the pictures of its texts (off at first).
    void KeepPictures(bool keep);

    // Sets the text with the cursor at its start (a long text shows its beginning); the same
    // text again changes nothing.
    void ShowText(const QString& text);

    // How many pictures the field keeps (for the tests).
    qsizetype PictureCount() const { return pictures_[0].size() + pictures_[1].size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // True while the field looks as it did when its pictures were taken.
    bool AtRest() const;
    void TakePicture();
    void DropPictures();
    // The pictures taken while the window was inactive (0) or active (1), as it is now.
    QHash<QString, QPixmap>& Pictures() { return pictures_[isActiveWindow() ? 1 : 0]; }
    const QHash<QString, QPixmap>& Pictures() const { return pictures_[isActiveWindow() ? 1 : 0]; }

    QHash<QString, QPixmap> pictures_[2];
    bool keepPictures_ = false;
    bool takingPicture_ = false;
};

}  // namespace chronel

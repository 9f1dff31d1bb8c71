#include "app/ui/month_grid.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

#include "app/core/sheet_notes.h"
#include "astro/core/lunar_phases.h"
#include "calendar/calendar_names.h"

namespace chronel {
namespace {

constexpr int kMinRows = 6;  // a month of 31 days needs six weeks at most
// A day written with another year number than the title's (England's 1-24 March 1751, written
// 1750/51): a light amber ground, readable under black figures.
const QColor kOtherYearGround(255, 236, 179);
const QColor kTodayFrame(196, 30, 30);  // also the line of a reform gap
const QColor kMarkColour(60, 60, 60);

QString Q(const std::string& s) { return QString::fromStdString(s); }

QFont Scaled(const QFont& base, double factor, bool bold = false) {
    QFont f = base;
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * factor);
    else
        f.setPixelSize(std::max(6, static_cast<int>(f.pixelSize() * factor + 0.5)));
    f.setBold(bold);
    return f;
}

// A disc of the Moon at a principal phase, lit part light and dark part dark, as seen from the
// northern hemisphere (the first quarter lit on the right).
void PaintPhase(QPainter& p, const QRectF& r, int phase) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kMarkColour, 1.0));
    const QColor dark(70, 70, 70), light(255, 255, 240);
    p.setBrush(phase == kNewMoon ? dark : light);
    p.drawEllipse(r);
    if (phase == kFirstQuarter || phase == kLastQuarter) {
        QPainterPath half;
        half.moveTo(r.center());
        // The dark half: the left for the first quarter, the right for the last.
        half.arcTo(r, phase == kFirstQuarter ? 90 : -90, 180);
        half.closeSubpath();
        p.setBrush(dark);
        p.drawPath(half);
    }
    p.restore();
}

// Easter Sunday: a small Latin cross.
void PaintCross(QPainter& p, const QRectF& r, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, std::max(1.5, r.width() / 5.0), Qt::SolidLine, Qt::FlatCap));
    const double cx = r.center().x();
    p.drawLine(QPointF(cx, r.top()), QPointF(cx, r.bottom()));
    const double bar = r.top() + r.height() * 0.32;
    p.drawLine(QPointF(r.left() + r.width() * 0.15, bar), QPointF(r.right() - r.width() * 0.15, bar));
    p.restore();
}

}  // namespace

MonthGrid::MonthGrid(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // it paints every pixel: nothing beneath to paint first
    setAutoFillBackground(false);
    setMouseTracking(false);
    setAccessibleName(QStringLiteral("Days of the month"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Measure();
}

void MonthGrid::Measure() {
    const QFontMetrics normal(font());
    const QFontMetrics day(Scaled(font(), 1.2, true));
    const QFontMetrics small(Scaled(font(), 0.8));
    // The lower line holds a mark at each end and the year between: "1750/51" with room.
    const int mark = small.height();
    cellWidth_ = std::max(day.horizontalAdvance(QStringLiteral("00")) + 24,
                          small.horizontalAdvance(QStringLiteral("0000/00")) + 2 * mark + 8);
    cellHeight_ = day.height() + small.height() + 10;
    headerHeight_ = normal.height() + 6;
    weekWidth_ = normal.horizontalAdvance(QStringLiteral("W53")) + 10;
}

void MonthGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        Measure();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

QSize MonthGrid::sizeHint() const {
    return QSize(weekWidth_ + 7 * cellWidth_ + 1, headerHeight_ + std::max(kMinRows, rows_) * cellHeight_ + 1);
}

void MonthGrid::ShowPage(const MonthPage& page, bool mondayFirst, std::optional<DayNumber> shown) {
    page_ = page;
    mondayFirst_ = mondayFirst;
    shown_ = shown;
    cells_ = LayOutSheet(page_.sheet, mondayFirst);
    const int rows = std::max(kMinRows, SheetRows(cells_));
    if (rows != rows_) {
        rows_ = rows;
        updateGeometry();
    }
    update();
}

void MonthGrid::ShowDay(std::optional<DayNumber> shown) {
    if (shown == shown_) return;
    // Only the two cells that change are painted again.
    for (std::size_t i = 0; i < page_.sheet.days.size(); ++i) {
        const DayNumber n = page_.sheet.days[i].dayNumber;
        if ((shown_ && n == *shown_) || (shown && n == *shown)) update(DayRect(i));
    }
    shown_ = shown;
}

QRect MonthGrid::CellRect(int row, int column) const {
    if (column < 0) return QRect(0, headerHeight_ + row * cellHeight_, weekWidth_, cellHeight_);
    return QRect(weekWidth_ + column * cellWidth_, headerHeight_ + row * cellHeight_, cellWidth_, cellHeight_);
}

QRect MonthGrid::DayRect(std::size_t index) const {
    if (index >= cells_.size()) return {};
    return CellRect(cells_[index].row, cells_[index].column);
}

std::vector<int> MonthGrid::WeekNumbers() const {
    // The week of a row is the week of its last day: with Monday first every day of the row
    // shares it; with Sunday first the Sunday opening the row belongs to the week before, and
    // the row's later days to the week it shows.
    std::vector<int> weeks(static_cast<std::size_t>(SheetRows(cells_)), 0);
    for (std::size_t i = 0; i < cells_.size(); ++i) weeks[static_cast<std::size_t>(cells_[i].row)] = page_.sheet.days[i].isoWeek;
    return weeks;
}

int MonthGrid::DayAt(QPoint at) const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (DayRect(i).contains(at)) return static_cast<int>(i);
    return -1;
}

void MonthGrid::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(event->rect(), pal.base());
    const QFont normal = font();
    const QFont dayFont = Scaled(normal, 1.2, true);
    const QFont smallFont = Scaled(normal, 0.8);
    const QFontMetrics smallMetrics(smallFont);

    // Heads: the week column and the seven weekdays from the first.
    p.setPen(pal.color(QPalette::PlaceholderText));
    p.setFont(normal);
    const QRect weekHead(0, 0, weekWidth_, headerHeight_);
    if (event->rect().intersects(QRect(0, 0, width(), headerHeight_))) {
        p.drawText(weekHead, Qt::AlignCenter, QStringLiteral("Wk"));
        p.setPen(pal.color(QPalette::Text));
        QFont bold = normal;
        bold.setBold(true);
        p.setFont(bold);
        for (int c = 0; c < 7; ++c) {
            const int weekday = mondayFirst_ ? (c + 1) % 7 : c;
            p.drawText(QRect(weekWidth_ + c * cellWidth_, 0, cellWidth_, headerHeight_), Qt::AlignCenter,
                       QString::fromLatin1(g_dayNames[static_cast<std::size_t>(weekday)].data(), 2));  // "Su", "Mo"
        }
    }
    // Week numbers.
    p.setFont(normal);
    p.setPen(pal.color(QPalette::PlaceholderText));
    const std::vector<int> weeks = WeekNumbers();
    for (std::size_t r = 0; r < weeks.size(); ++r)
        p.drawText(CellRect(static_cast<int>(r), -1), Qt::AlignCenter, QString::number(weeks[r]));

    // The grid's lines: under the heads and right of the week numbers.
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(0, headerHeight_ - 1, width(), headerHeight_ - 1);
    p.drawLine(weekWidth_ - 1, 0, weekWidth_ - 1, height());

    const std::vector<SheetDay>& days = page_.sheet.days;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const QRect cell = DayRect(i);
        if (!event->rect().intersects(cell)) continue;
        const SheetDay& d = days[i];
        const QRect inner = cell.adjusted(1, 1, -1, -1);
        const bool shown = shown_ && *shown_ == d.dayNumber;
        const bool otherYear = d.yearAsWritten != page_.year;
        if (shown)
            p.fillRect(inner, pal.highlight());
        else if (otherYear)
            p.fillRect(inner, kOtherYearGround);
        const QColor ink = shown ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
        if (d.today) {
            p.setPen(QPen(kTodayFrame, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(inner).adjusted(1, 1, -1, -1));
        }
        // The day's number in the upper part; on the lower line the Moon's phase at the left,
        // Easter's cross at the right and, between them, the year where it is written anew.
        const int lower = smallMetrics.height() + 3;
        p.setPen(ink);
        p.setFont(dayFont);
        p.drawText(QRect(inner.left(), inner.top() + 2, inner.width(), inner.height() - lower - 2), Qt::AlignCenter,
                   QString::number(d.day));
        const bool firstShown = i == 0 && otherYear;
        if (d.yearBegins || firstShown) {
            p.setFont(smallFont);
            p.drawText(QRect(inner.left(), inner.bottom() - lower, inner.width(), lower), Qt::AlignCenter,
                       Q(d.yearAsWritten));
        }
        const double mark = smallMetrics.height() * 0.9;
        const double markTop = inner.bottom() - lower / 2.0 - mark / 2.0;
        if (d.phase) PaintPhase(p, QRectF(inner.left() + 3, markTop, mark, mark), *d.phase);
        if (d.easter) PaintCross(p, QRectF(inner.right() - 3 - mark * 0.8, markTop - mark * 0.1, mark * 0.8, mark * 1.2), ink);
        // A reform gap: the days before it and after it are neighbours in the grid, so a red
        // line marks the left edge of the first day after it.
        if (i > 0 && DateJumpsAfter(page_.sheet, i - 1)) {
            p.setPen(QPen(kTodayFrame, 2, Qt::DashLine));
            p.drawLine(QPointF(cell.left() + 1, cell.top() + 2), QPointF(cell.left() + 1, cell.bottom() - 2));
        }
    }
}

void MonthGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const int i = DayAt(event->position().toPoint());
    if (i >= 0 && clicked_) clicked_(page_.sheet.days[static_cast<std::size_t>(i)].dayNumber);
}

bool MonthGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int i = DayAt(help->pos());
        if (i < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const SheetDay& d = page_.sheet.days[static_cast<std::size_t>(i)];
        QToolTip::showText(help->globalPos(), Q(DayTip(d, page_.sheet)), this, DayRect(static_cast<std::size_t>(i)));
        return true;
    }
    return QWidget::event(event);
}

}  // namespace chronel

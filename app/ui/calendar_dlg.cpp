#include "app/ui/calendar_dlg.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <iostream>
#include <map>

#include "app/core/as_written.h"
#include "app/core/date_steps.h"
#include "app/core/day_engine.h"
#include "app/core/day_query.h"
#include "app/core/day_text.h"
#include "app/core/today.h"
#include "app/core/trace.h"
#include "app/ui/about_dlg.h"
#include "app/ui/calendars_dlg.h"
#include "app/ui/clues_dlg.h"
#include "app/ui/contains_completer.h"
#include "app/ui/keys_box.h"
#include "app/ui/month_dlg.h"
#include "app/ui/quick_button.h"
#include "app/ui/user_settings.h"
#include "astro/core/almanac_year.h"
#include "astro/core/rise_set_trace.h"
#include "astro/ui/almanac_dlg.h"
#include "easter/ui/computus_dlg.h"
#include "history/core/regions/region_names.h"
#include "locations/ui/locations_dlg.h"
#include "platform/ui/message_box.h"
#include "platform/ui/numbers_font.h"
#include "platform/ui/pictured_line_edit.h"
#include "platform/ui/png_picture.h"
#include "platform/ui/text_line_label.h"
#include "res/templates/accessible_names.h"
#include "res/templates/control_ids.h"
#include "res/templates/templates.h"

namespace chronel {
namespace {

// A side window is first shown beside the main window, where it hides none of it, when the
// screen has room.
void PlaceBeside(const QWidget* main, QWidget* window) {
    const QPoint beside = main->frameGeometry().topRight() + QPoint(8, 0);
    const QScreen* screen = main->screen();
    if (screen && screen->availableGeometry().contains(QRect(beside, window->size()))) window->move(beside);
}

void ShowSideWindow(QWidget* window) {
    if (!window) return;
    window->show();
    window->raise();
    window->activateWindow();
}

// The sixteen arrow buttons: the control, whether it is the upper button of its pair (up arrow,
// steps forward), the step it makes and its tooltip.
struct ArrowButton {
    int id;
    bool upper;
    void (*step)(DateState&);
    const char* tip;
};
constexpr std::array<ArrowButton, 16> kArrowButtons = {{
    {kGregorianDayUpArrow, true, [](DateState& s) { StepDay(s, +1); }, "Next day"},
    {kGregorianDayDownArrow, false, [](DateState& s) { StepDay(s, -1); }, "Previous day"},
    {kJulianDayUpArrow, true, [](DateState& s) { StepDay(s, +1); }, "Next day"},
    {kJulianDayDownArrow, false, [](DateState& s) { StepDay(s, -1); }, "Previous day"},
    {kGregorianMonthUpArrow, true, [](DateState& s) { StepGregorianMonth(s, +1); }, "Next month (Gregorian)"},
    {kGregorianMonthDownArrow, false, [](DateState& s) { StepGregorianMonth(s, -1); }, "Previous month (Gregorian)"},
    {kJulianMonthUpArrow, true, [](DateState& s) { StepJulianMonth(s, +1); }, "Next month (Julian)"},
    {kJulianMonthDownArrow, false, [](DateState& s) { StepJulianMonth(s, -1); }, "Previous month (Julian)"},
    {kGregorianYearUpArrow, true, [](DateState& s) { StepGregorianYears(s, +1); }, "Next year (Gregorian)"},
    {kGregorianYearDownArrow, false, [](DateState& s) { StepGregorianYears(s, -1); }, "Previous year (Gregorian)"},
    {kJulianYearUpArrow, true, [](DateState& s) { StepJulianYear(s, +1); }, "Next year (Julian)"},
    {kJulianYearDownArrow, false, [](DateState& s) { StepJulianYear(s, -1); }, "Previous year (Julian)"},
    {kGregorianCenturyUpArrow, true, [](DateState& s) { StepGregorianYears(s, +100); }, "Next century (Gregorian)"},
    {kGregorianCenturyDownArrow, false, [](DateState& s) { StepGregorianYears(s, -100); }, "Previous century (Gregorian)"},
    {kJulianCenturyUpArrow, true, [](DateState& s) { StepJulianCentury(s, +1); }, "Next century (Julian)"},
    {kJulianCenturyDownArrow, false, [](DateState& s) { StepJulianCentury(s, -1); }, "Previous century (Julian)"},
}};

QWidget* MakeArrowButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new CQuickButton(parent);
    for (const ArrowButton& a : kArrowButtons) {
        if (a.id != control.id) continue;
        if (a.upper)
            button->LoadBitmaps(ArrowPictureId::kUpRaised, ArrowPictureId::kUpPressed);
        else
            button->LoadBitmaps(ArrowPictureId::kDownRaised, ArrowPictureId::kDownPressed);
    }
    return button;
}

constexpr std::array<int, 5> kRowAFields = {kRowADayField, kRowAMonthField, kRowAYearField, kRowAEraField,
                                            kRowAStyleField};
constexpr std::array<int, 5> kRowBFields = {kRowBDayField, kRowBMonthField, kRowBYearField, kRowBEraField,
                                            kRowBStyleField};

// The line under the rows that answers a date typed into them, in dialog units.
constexpr int kAsWrittenNoteX = 78, kAsWrittenNoteY = 290, kAsWrittenNoteWidth = 440, kAsWrittenNoteHeight = 12;
// The line under each row: the feasts of the day and its Roman date, from the day field's left
// edge to the style field's right one, just below the row. Dialog units.
constexpr int kFeastLineX = 178, kFeastLineWidth = 317, kFeastLineHeight = 9;
constexpr std::array<int, 2> kFeastLineY = {247, 279};
// The Calendars button, in the row of Today, Locations and Computus; the clock-time sign, after
// the Moonset field. Dialog units.
constexpr int kCalendarsButtonX = 414, kCalendarsButtonY = 18, kCalendarsButtonWidth = 50, kCalendarsButtonHeight = 14;
constexpr int kMonthButtonX = 486;  // after the Calendars button, as wide and as high
constexpr int kClockSignX = 485, kClockSignY = 151, kClockSignWidth = 80, kClockSignHeight = 14;

// The Moon picture's place: pixel (275, 307) of a layout where a horizontal dialog unit was
// 1.5 pixels and a vertical one 1.625, in dialog units so it follows the font and the scale.
constexpr double kMoonPictureX = 275 / 1.5;
constexpr double kMoonPictureY = 307 / 1.625;
constexpr int kMoonPictureSize = 31;  // pixels

// The eight pictures, loaded once (a "@2x" variant is picked on a scaled screen).
const QPixmap& MoonPicture(int resource) {
    static std::map<int, QPixmap> pictures;
    auto it = pictures.find(resource);
    if (it == pictures.end()) it = pictures.emplace(resource, ReadPngPicture(QString(":/moon/moon_%1.png").arg(resource))).first;
    return it->second;
}

}  // namespace

// Start-up reads only the default city's row of the city table; the Locations window reads the
// rest when it first opens. A trace echoes every city line, so tracing reads them all at once.
std::shared_ptr<const Catalogues> LoadWindowCatalogues() {
    const CityNeed need = TraceStream() ? CityNeed::AllCities : CityNeed::DefaultCityOnly;
    // The feasts with the rest: a window's start reads the font configuration on a second
    // thread (FontConfigReader) and waits for it after this, longer than the feasts take, so
    // they cost the start-up no time and the first paint shows them.
    return std::make_shared<const Catalogues>(LoadCatalogues(std::cerr, TraceStream(), need, FeastNeed::Feasts));
}

CCalendarDlg::CCalendarDlg(QWidget* parent) : CCalendarDlg(LoadWindowCatalogues(), parent) {}

CCalendarDlg::CCalendarDlg(std::shared_ptr<const Catalogues> catalogues, QWidget* parent)
    : TemplateDialog(MainDialogTemplate(), parent, MakeArrowButton), m_catalogues(std::move(catalogues)) {
    OnInitDialog();
}

CCalendarDlg::~CCalendarDlg() = default;

void CCalendarDlg::OnInitDialog() {
    // The About item: Linux window managers offer no system menu, so it sits on the window's
    // context menu, after a separator.
    m_systemMenu = new QMenu(this);
    m_systemMenu->addSeparator();
    m_clockTimeAction = m_systemMenu->addAction("Clock time (daylight saving)");
    m_clockTimeAction->setCheckable(true);
    connect(m_clockTimeAction, &QAction::toggled, this, &CCalendarDlg::SetClockTime);
    m_phaseInUtAction = m_systemMenu->addAction("Phase time in Universal Time (\u0394T)");
    m_phaseInUtAction->setCheckable(true);
    connect(m_phaseInUtAction, &QAction::toggled, this, &CCalendarDlg::SetPhaseInUniversalTime);
    m_almanacAction = m_systemMenu->addAction("Almanac", this, &CCalendarDlg::OnOpenAlmanac);
    m_almanacAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_almanacAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_almanacAction);  // the shortcut works without opening the menu
    m_aboutAction = m_systemMenu->addAction(QString::fromUtf8(kAboutMenuText), this, &CCalendarDlg::OnAbout);
    m_calendarsAction = new QAction("Calendars", this);
    m_calendarsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    m_calendarsAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_calendarsAction, &QAction::triggered, this, &CCalendarDlg::OnOpenCalendars);
    addAction(m_calendarsAction);
    m_monthAction = new QAction("Month", this);
    m_monthAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_monthAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_monthAction, &QAction::triggered, this, &CCalendarDlg::OnOpenMonth);
    addAction(m_monthAction);
    ConnectHandlers();
    ConnectShortcuts();
    NameControls(MainDialogAccessibleNames());
    Control(kPlaceButton)->setAccessibleDescription("Opens the Locations window");
    Control(kPlaceButton)->setToolTip("Choose the place (Locations)");
    for (const ArrowButton& a : kArrowButtons) Control(a.id)->setToolTip(a.tip);

    m_asWrittenNote = new QLabel(this);
    m_asWrittenNote->setGeometry(Units().Rect(kAsWrittenNoteX, kAsWrittenNoteY, kAsWrittenNoteWidth, kAsWrittenNoteHeight));
    m_asWrittenNote->setAccessibleName("Local Historical Dates, date as written");
    m_asWrittenNote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    for (std::size_t row = 0; row < m_feastLines.size(); ++row) {
        auto* line = new TextLineLabel(this);
        line->setGeometry(Units().Rect(kFeastLineX, kFeastLineY[row], kFeastLineWidth, kFeastLineHeight));
        line->setAccessibleName(row == 0 ? "Local Historical Dates, first region, feasts and Roman date"
                                         : "Local Historical Dates, second region, feasts and Roman date");
        // No text selection: a selectable label lays its text out as a text document on every
        // change, a good part of the time of a click (bench/window_timing).
        m_feastLines[row] = line;
    }

    m_calendarsButton = new QPushButton("Calendars", this);
    m_calendarsButton->setGeometry(Units().Rect(kCalendarsButtonX, kCalendarsButtonY, kCalendarsButtonWidth, kCalendarsButtonHeight));
    m_calendarsButton->setAutoDefault(false);
    m_calendarsButton->setToolTip("The day in every calendar (Ctrl+K)");
    connect(m_calendarsButton, &QPushButton::clicked, this, &CCalendarDlg::OnOpenCalendars);

    m_monthButton = new QPushButton("Month", this);
    m_monthButton->setGeometry(Units().Rect(kMonthButtonX, kCalendarsButtonY, kCalendarsButtonWidth, kCalendarsButtonHeight));
    m_monthButton->setAutoDefault(false);
    m_monthButton->setToolTip("The month of the day as a grid of weeks (Ctrl+M)");
    connect(m_monthButton, &QPushButton::clicked, this, &CCalendarDlg::OnOpenMonth);

    m_clockSign = new QLabel("clock time", this);
    m_clockSign->setGeometry(Units().Rect(kClockSignX, kClockSignY, kClockSignWidth, kClockSignHeight));
    m_clockSign->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_clockSign->setAccessibleName("Rise and set times at clock time");
    m_clockSign->hide();

    // The fields that show only numbers, clock times and the words of polar day and night.
    for (int id : {kGregorianDayField, kGregorianYearField, kJulianDayOfMonthField, kJulianYearField, kJulianDayField,
                   kModifiedJulianDayField, kGregorianDayOfYearField, kGregorianWeekOfYearField, kJulianDayOfYearField,
                   kJulianWeekOfYearField, kSunriseField, kSunsetField, kDayLengthField, kMoonriseField, kMoonsetField,
                   kPhaseTimeField, kRowADayField, kRowAYearField, kRowBDayField, kRowBYearField})
        ShowsNumbers(Control(id));
    // The fields whose texts come back within a month keep their pictures (see PicturedLineEdit).
    for (int id : {kGregorianDayField, kJulianDayOfMonthField, kWeekdayField, kRowADayField, kRowBDayField})
        if (auto* field = dynamic_cast<PicturedLineEdit*>(Control(id))) field->KeepPictures(true);

    // Last: the bar moves every control made above down by its own height.
    BuildMenuBar();

    m_place = StartupPlace(*m_catalogues);
    SetText(kPlaceButton, m_place.name);
    FillRegionLists();
    OnToday();
}

void CCalendarDlg::FillRegionLists() {
    const std::vector<std::string> names(g_regionNames.begin(), g_regionNames.end());
    for (int list : {kRegionAList, kRegionBList}) AddItems(list, names);
    // The lists are sorted: the rows start on the command line's default regions, found by name.
    const auto select = [this](int list, std::string_view name) {
        for (int i = 0; i < ItemCount(list); ++i)
            if (ItemText(list, i) == name) SelectItem(list, i);
    };
    select(kRegionAList, kDefaultRegionA);
    select(kRegionBList, kDefaultRegionB);
    // Each list's completer is made when the list is first typed into (RegionListCompleter).
}

// 86 names: typing any part of one ("westf", "protestant") offers the names that hold it, and
// picking one picks the region, as choosing it from the list does. Made when the list's field
// first takes the focus or a key, not at start-up: two completers over the lists' models were
// a few percent of the window's start-up, for lists most sessions never type into.
void CCalendarDlg::RegionListCompleter(QObject* field) {
    for (int list : {kRegionAList, kRegionBList}) {
        auto* combo = qobject_cast<QComboBox*>(Control(list));
        if (!combo || !combo->isEditable() || (field != combo && field != combo->lineEdit()) || combo->completer()) continue;
        AddContainsCompleter(combo);
    }
}

void CCalendarDlg::ConnectHandlers() {
    OnPicked(kGregorianMonthList, [this] { Change([this](DateState& s) { SelectGregorianMonth(s, SelectedItem(kGregorianMonthList)); }); });
    OnPicked(kJulianMonthList, [this] { Change([this](DateState& s) { SelectJulianMonth(s, SelectedItem(kJulianMonthList)); }); });
    OnPicked(kGregorianEraList, [this] { Change([this](DateState& s) { SelectGregorianEra(s, SelectedItem(kGregorianEraList)); }); });
    OnPicked(kJulianEraList, [this] { Change([this](DateState& s) { SelectJulianEra(s, SelectedItem(kJulianEraList)); }); });
    OnPicked(kRegionAList, [this] { OnSelchangeRegionA(); });
    OnPicked(kRegionBList, [this] { OnSelchangeRegionB(); });

    for (const ArrowButton& a : kArrowButtons) OnClicked(a.id, [this, step = a.step] { Change(step); });
    OnClicked(kTodayButton, [this] { OnToday(); });
    OnClicked(kLocationsButton, [this] { OnOpenLocations(); });
    OnClicked(kPlaceButton, [this] { OnOpenLocations(); });
    OnClicked(kComputusButton, [this] { OnOpenComputus(); });
}

void CCalendarDlg::ConnectShortcuts() {
    const auto add = [this](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    add(QKeySequence(Qt::Key_PageUp), [this] { Change([](DateState& s) { StepDay(s, -1); }); });
    add(QKeySequence(Qt::Key_PageDown), [this] { Change([](DateState& s) { StepDay(s, +1); }); });
    add(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { Change([](DateState& s) { StepGregorianMonth(s, -1); }); });
    add(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { Change([](DateState& s) { StepGregorianMonth(s, +1); }); });
    add(QKeySequence(Qt::CTRL | Qt::Key_T), [this] { OnToday(); });
    add(QKeySequence::Copy, [this] { CopyDay(); });
    add(QKeySequence(Qt::Key_F1), [this] { OnAbout(); });
}

void CCalendarDlg::CopyDay() { QGuiApplication::clipboard()->setText(QString::fromStdString(FormatDayText(m_report))); }

// Ctrl+C copies a field's selected text as usual; with nothing selected it copies the whole day.
bool CCalendarDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        RegionListCompleter(watched);
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || !edit->hasSelectedText()) {
            event->ignore();
            return true;
        }
    }
    // A text field would take Ctrl+K as "delete to the end of the line"; here it opens the
    // Calendars window, from whichever control has the focus (and Ctrl+M the Month window).
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        if (keys == m_calendarsAction->shortcut() || keys == m_monthAction->shortcut()) {
            event->ignore();
            return true;
        }
    }
    return TemplateDialog::eventFilter(watched, event);
}

template <class Fn>
void CCalendarDlg::Change(Fn&& change) {
    ShowAsWrittenNote({});
    change(m_dates);
    UpdateAllPanels();
}

void CCalendarDlg::OnToday() {
    Change([](DateState& s) { SetToday(s, Today()); });
}

bool CCalendarDlg::KeyPressed(int key, int focusId) {
    if (key != Qt::Key_Return) return false;  // Escape: the dialog's default, which ends the program
    switch (focusId) {
    case kGregorianDayField:
    case kGregorianYearField:
        Change([this](DateState& s) {
            EnterGregorianDate(s, GetText(kGregorianDayField), GetText(kGregorianYearField), SelectedItem(kGregorianEraList) == 0);
        });
        break;
    case kJulianDayOfMonthField:
    case kJulianYearField:
        Change([this](DateState& s) {
            EnterJulianDate(s, GetText(kJulianDayOfMonthField), GetText(kJulianYearField), SelectedItem(kJulianEraList) == 0);
        });
        break;
    case kJulianDayField: Change([this](DateState& s) { EnterJulianDay(s, GetText(kJulianDayField)); }); break;
    case kModifiedJulianDayField:
        Change([this](DateState& s) { EnterModifiedJulianDay(s, GetText(kModifiedJulianDayField)); });
        break;
    case kGregorianDayOfYearField:
        Change([this](DateState& s) { EnterGregorianDayOfYear(s, GetText(kGregorianDayOfYearField)); });
        break;
    case kJulianDayOfYearField:
        Change([this](DateState& s) { EnterJulianDayOfYear(s, GetText(kJulianDayOfYearField)); });
        break;
    case kRowADayField:
    case kRowAMonthField:
    case kRowAYearField: OnEnterAsWritten(kRegionAList, kRowAFields); break;
    case kRowBDayField:
    case kRowBMonthField:
    case kRowBYearField: OnEnterAsWritten(kRegionBList, kRowBFields); break;
    default: break;
    }
    // Enter goes on to the dialog, which has no default button: the window never closes on it.
    return false;
}

std::string CCalendarDlg::SelectedRegion(int list) const {
    const int position = SelectedItem(list);
    return position < 0 ? std::string() : ItemText(list, position);
}

DayQuery CCalendarDlg::CurrentQuery() const {
    DayQuery q;
    q.jd = m_dates.Jd();
    q.place = m_place;
    q.regionA = SelectedRegion(kRegionAList);
    q.regionB = SelectedRegion(kRegionBList);
    q.options = m_options;
    q.options.almanac = AlmanacShown();
    q.options.calendars = CalendarsShown();
    q.clock = m_clock;
    return q;
}

void CCalendarDlg::UpdateAllPanels() {
    // The time-zone database is read only once clock time is wanted, once per place.
    if (m_options.clockTime && !m_clock) {
        m_clock = ResolveDayClock(m_place);
        if (m_clock->zoneUnknown)
            std::cerr << UnknownZoneMessage(m_place, *m_clock) << '\n';
    }
    m_report = ComputeDay(CurrentQuery(), *m_catalogues);
    // The days of the year last typed stay as typed; the day is the one the engine shows (in
    // the program's range).
    m_dates.day = m_report.dates.day;
    m_dates.timeOfDay = m_report.dates.timeOfDay;

    ShowDatePanels(m_report.panels);
    ShowRiseSet(m_report.riseSetTexts);
    ShowClockTips(m_report.clock);
    ShowClockSign(m_report.clock);
    if (std::ostream* trace = TraceStream()) {
        const ObserverPlace& p = m_place.position;
        WriteRiseSetTrace(*trace, static_cast<int>(m_report.gregorian.year), m_report.gregorian.month, m_report.gregorian.day, p.longitude, p.latitude,
                          m_report.clock.searchOffsetHours, m_report.riseSet);
    }
    if (m_computusDlg) m_computusDlg->ShowEaster(m_report.easter);
    if (AlmanacShown()) ShowAlmanac();
    if (CalendarsShown()) m_calendarsDlg->ShowDates(m_report.calendars);
    OnSelchangeRegionA();
    OnSelchangeRegionB();
    ShowMoonStrip(m_report.moon);
}

void CCalendarDlg::SetPlace(const ObserverPlace& position, std::optional<int> cityRow) {
    // Typed coordinates keep the button's name but have no zone: they keep the typed offset.
    m_place.position = position;
    m_place.zoneId.clear();
    if (cityRow) {
        if (auto city = CityPlace(*m_catalogues, static_cast<std::size_t>(*cityRow))) {
            m_place.name = city->name;
            m_place.zoneId = city->zoneId;
        }
        SetText(kPlaceButton, m_place.name);
    }
    m_clock.reset();
    UpdateAllPanels();
}

void CCalendarDlg::AttachSettings(std::unique_ptr<QSettings> settings) {
    // The stored values are applied first and the file attached after, so applying them writes
    // nothing back (a folder that cannot be written to is not reported before any choice).
    m_settings.reset();
    if (!settings) return;
    const bool clockTime = settings->value(kClockTimeSetting, false).toBool();
    if (clockTime != m_clockTimeAction->isChecked()) m_clockTimeAction->setChecked(clockTime);
    const bool phaseInUt = settings->value(kPhaseInUniversalTimeSetting, false).toBool();
    if (phaseInUt != m_phaseInUtAction->isChecked()) m_phaseInUtAction->setChecked(phaseInUt);
    // Each stored value the menu does not offer leaves that setting at its default.
    CalendarSettings calendars, stored;
    stored.islamicShiftDays = settings->value(kIslamicShiftSetting, calendars.islamicShiftDays).toInt();
    stored.mayanCorrelation = settings->value(kMayanCorrelationSetting, calendars.mayanCorrelation).toInt();
    if (ValidCalendarSettings({stored.islamicShiftDays, calendars.mayanCorrelation})) calendars.islamicShiftDays = stored.islamicShiftDays;
    if (ValidCalendarSettings({calendars.islamicShiftDays, stored.mayanCorrelation})) calendars.mayanCorrelation = stored.mayanCorrelation;
    SetCalendarSettings(calendars);
    m_monthMondayFirst = settings->value(kMonthMondayFirstSetting, false).toBool();
    if (m_monthDlg) m_monthDlg->SetMondayFirst(m_monthMondayFirst);
    m_settings = std::move(settings);
}

void CCalendarDlg::SetCalendarSettings(const CalendarSettings& settings) {
    if (ValidCalendarSettings(settings) && !(settings == m_options.calendarSettings)) {
        m_options.calendarSettings = settings;
        KeepSettings({{kIslamicShiftSetting, settings.islamicShiftDays}, {kMayanCorrelationSetting, settings.mayanCorrelation}});
        UpdateAllPanels();
    }
    CheckCalendarSettingsItems();  // also after a refused value: the items show what is in force
}

// Written at once, so a folder that cannot be written to is found when the choice is made (as
// the Locations window's "Set as default" does), not silently at the end.
void CCalendarDlg::KeepSettings(std::initializer_list<std::pair<const char*, QVariant>> values) {
    if (!m_settings) return;
    for (const auto& [key, value] : values) m_settings->setValue(key, value);
    if (!SaveUserSettings(*m_settings, std::cerr))
        ShowMessageBox(this, "Could not save the settings.\n" + m_settings->fileName() +
                                 " cannot be written; the setting holds until the window closes.");
}

void CCalendarDlg::SetPhaseInUniversalTime(bool on) {
    if (m_phaseInUtAction->isChecked() != on) m_phaseInUtAction->setChecked(on);  // calls back here
    if (m_options.phaseInUniversalTime == on) return;
    m_options.phaseInUniversalTime = on;
    KeepSettings({{kPhaseInUniversalTimeSetting, on}});
    UpdateAllPanels();
}

bool CCalendarDlg::AlmanacShown() const { return m_almanacDlg && m_almanacDlg->isVisible(); }

void CCalendarDlg::OnOpenAlmanac() {
    if (!m_almanacDlg) {
        m_almanacDlg = new AlmanacDlg(this);
        m_almanacDlg->SetYearExport([this](int year, YearFileFormat format) {
            return ExportAlmanacYear(year, format == YearFileFormat::kICalendar);
        });
    }
    ShowSideWindow(m_almanacDlg);
    UpdateAllPanels();
}

void CCalendarDlg::OnExportAlmanacYear() {
    OnOpenAlmanac();
    m_almanacDlg->ExportYear();
}

bool CCalendarDlg::CalendarsShown() const { return m_calendarsDlg && m_calendarsDlg->isVisible(); }

void CCalendarDlg::OnOpenCalendars() {
    const bool created = !m_calendarsDlg;
    if (created) {
        m_calendarsDlg = new CalendarsDlg(this);
        m_calendarsDlg->SetGoToDay([this](DayNumber day) { GoToDayNumber(day); });
    }
    ShowSideWindow(m_calendarsDlg);
    UpdateAllPanels();
    if (created) {  // its rows are made by the first day it shows: only then is its size known
        m_calendarsDlg->layout()->activate();  // the rows were added to a window already shown
        m_calendarsDlg->adjustSize();
        PlaceBeside(this, m_calendarsDlg);
    }
}

bool CCalendarDlg::MonthShown() const { return m_monthDlg && m_monthDlg->isVisible(); }

void CCalendarDlg::ShowMonthWindow() {
    if (!MonthShown()) return;  // closed, it costs a change of day nothing
    m_monthDlg->ShowDay(m_dates.day, SelectedRegion(kRegionAList));
}

void CCalendarDlg::OnOpenMonth() {
    const bool created = !m_monthDlg;
    if (created) {
        // The history half of the catalogues, kept alive by the window as long as it needs it.
        m_monthDlg = new MonthDlg(std::shared_ptr<const HistoryCatalogue>(m_catalogues, m_catalogues.get()), this);
        m_monthDlg->SetMondayFirst(m_monthMondayFirst);
        m_monthDlg->SetGoToDay([this](DayNumber day) { GoToDayNumber(day); });
        m_monthDlg->SetMondayFirstChanged([this](bool on) {
            m_monthMondayFirst = on;
            KeepSettings({{kMonthMondayFirstSetting, on}});
        });
    }
    ShowSideWindow(m_monthDlg);
    ShowMonthWindow();
    if (created) PlaceBeside(this, m_monthDlg);
}

void CCalendarDlg::OnOpenClues() {
    const bool created = !m_cluesDlg;
    if (created) {
        m_cluesDlg = new CluesDlg(m_catalogues, this);
        m_cluesDlg->SetRegion(SelectedRegion(kRegionAList));
        m_cluesDlg->SetGoToDay([this](DayNumber day) { GoToDayNumber(day); });
    }
    ShowSideWindow(m_cluesDlg);
    if (created) PlaceBeside(this, m_cluesDlg);
}

void CCalendarDlg::GoToDayNumber(DayNumber day) {
    Change([day](DateState& s) {
        s.day = StateAtDay(day).day;
        s.timeOfDay = 0.0;
    });
}

void CCalendarDlg::ShowAlmanac() {
    if (!m_report.almanacTexts) return;  // outside the span it holds the reason instead
    m_almanacDlg->ShowDay(*m_report.almanacTexts, m_place.position.latitude < 0, QString::fromStdString(m_place.name));
}

// A year of the almanac at the place shown, with the clock the main window uses.
std::string CCalendarDlg::ExportAlmanacYear(int year, bool iCalendar) const {
    if (iCalendar) {
        const double now = 2440587.5 + QDateTime::currentSecsSinceEpoch() / 86400.0;  // JD of the Unix epoch + days
        return AlmanacYearIcs(year, now);
    }
    const ObserverPlace& p = m_place.position;
    const UtcOffsetAt clock = m_report.clock.zoneApplied && m_clock ? m_clock->offsetAt : FixedUtcOffset(p.timeZone);
    return AlmanacYearCsv(ComputeAlmanacYear(year, p.latitude, p.longitude, clock));
}

void CCalendarDlg::SetClockTime(bool on) {
    if (m_clockTimeAction->isChecked() != on) m_clockTimeAction->setChecked(on);  // calls back here
    if (m_options.clockTime == on) return;
    m_options.clockTime = on;
    KeepSettings({{kClockTimeSetting, on}});
    UpdateAllPanels();
}

// The sign says the times are at clock time; where the place has no zone it says they are not.
void CCalendarDlg::ShowClockSign(const ClockReport& clock) {
    const bool on = m_options.clockTime;
    if (m_clockSign->isHidden() == on) m_clockSign->setVisible(on);
    if (!on) return;
    const QString text = clock.zoneApplied ? "clock time" : "clock time: no zone here";
    const QString tip = clock.zoneApplied ? QString::fromStdString(clock.tooltip)
                                          : "This place has no time zone: the times are at its fixed offset";
    if (m_clockSign->text() != text) m_clockSign->setText(text);
    if (m_clockSign->toolTip() != tip) m_clockSign->setToolTip(tip);
}

// With clock time, the five rise and set fields and the place button name the zone and the
// offset used; with the fixed offset they say nothing more than before.
void CCalendarDlg::ShowClockTips(const ClockReport& clock) {
    const QString tip = QString::fromStdString(clock.tooltip);
    if (Control(kSunriseField)->toolTip() == tip) return;  // shown already: a click costs nothing more
    for (int id : {kSunriseField, kSunsetField, kDayLengthField, kMoonriseField, kMoonsetField}) Control(id)->setToolTip(tip);
    Control(kPlaceButton)->setToolTip(clock.zoneApplied ? tip + "\nChoose the place (Locations)" : "Choose the place (Locations)");
}

void CCalendarDlg::ShowDatePanels(const DatePanelTexts& t) {
    SetText(kJulianDayField, t.julianDay);
    SetText(kModifiedJulianDayField, t.modifiedJulianDay);
    SetText(kGregorianYearField, t.gregYear);
    SelectItem(kGregorianMonthList, t.gregMonthItem);
    SetText(kGregorianDayField, t.gregDay);
    SetText(kGregorianLeapField, t.gregLeap);
    SetText(kWeekdayField, t.weekday);
    SetText(kJulianYearField, t.julYear);
    SelectItem(kJulianMonthList, t.julMonthItem);
    SetText(kJulianDayOfMonthField, t.julDay);
    SetText(kJulianLeapField, t.julLeap);
    SelectItem(kGregorianEraList, t.gregEraItem);
    SelectItem(kJulianEraList, t.julEraItem);
    SetText(kGregorianDayOfYearField, t.gregDayOfYear);
    SetText(kJulianDayOfYearField, t.julDayOfYear);
    SetText(kGregorianWeekOfYearField, t.gregWeekOfYear);
    SetText(kJulianWeekOfYearField, t.julWeekOfYear);
}

void CCalendarDlg::ShowRiseSet(const RiseSetTexts& t) {
    SetText(kMoonriseField, t.moonrise);
    SetText(kMoonsetField, t.moonset);
    SetText(kSunriseField, t.sunrise);
    SetText(kSunsetField, t.sunset);
    SetText(kDayLengthField, t.dayLength);
}

void CCalendarDlg::ShowLocalDateRow(int list, const std::array<int, 5>& fields, const LocalDateRowReport& row) {
    if (SelectedItem(list) < 0) return;
    const LocalDateRowTexts& t = row.texts;
    SetText(fields[0], t.day);
    SetText(fields[1], t.month);
    SetText(fields[2], t.year);
    SetText(fields[3], t.era);
    SetText(fields[4], t.style);
    // Under the row: its feasts and Roman date, then its regnal years ("9 Charles I").
    std::string line = LocalDateFeastLine(row);
    if (!row.regnal.empty()) line += (line.empty() ? "" : "; ") + row.regnal;
    ShowFeastLine(list == kRegionAList ? 0 : 1, line);
}

// The label shows what fits, elided at the right, and the whole text in its tooltip.
void CCalendarDlg::ShowFeastLine(std::size_t row, const std::string& text) {
    m_feastLines[row]->ShowLine(QString::fromStdString(text));
}

std::string CCalendarDlg::FeastLine(std::size_t row) const { return m_feastLines.at(row)->FullText().toStdString(); }

// A pick in a region list recomputes only its own row; the rest of the report stays as it is.
// Row A's region is also the Month window's; UpdateAllPanels comes here after every change of
// day, so an open Month window follows both.
void CCalendarDlg::OnSelchangeRegionA() {
    ShowRegionRow(0, kRegionAList, kRowAFields);
    ShowMonthWindow();
}
void CCalendarDlg::OnSelchangeRegionB() { ShowRegionRow(1, kRegionBList, kRowBFields); }

void CCalendarDlg::ShowRegionRow(std::size_t row, int list, const std::array<int, 5>& fields) {
    LocalDateRowReport& report = m_report.localDates[row];
    const std::string region = SelectedRegion(list);
    if (report.region != region) report = ComputeLocalDateRow(region, m_report.dates, *m_catalogues);
    ShowLocalDateRow(list, fields, report);
}

void CCalendarDlg::OnEnterAsWritten(int list, const std::array<int, 5>& fields) {
    const AsWrittenAnswer answer =
        LookUpAsWritten(*m_catalogues, SelectedRegion(list), GetText(fields[0]), GetText(fields[1]), GetText(fields[2]),
                        m_catalogues->reigns.get());
    if (answer.jd) Change([jd = *answer.jd](DateState& s) {
        const DateState at = StateAtJd(jd);
        s.day = at.day;
        s.timeOfDay = at.timeOfDay;
    });
    ShowAsWrittenNote(answer.note);
}

void CCalendarDlg::ShowAsWrittenNote(const std::string& note) {
    if (m_asWrittenNote->text().toStdString() == note) return;
    m_asWrittenNote->setText(QString::fromStdString(note));
    m_asWrittenNote->setToolTip(m_asWrittenNote->text());
}

std::string CCalendarDlg::AsWrittenNote() const { return m_asWrittenNote->text().toStdString(); }

QRect CCalendarDlg::MoonPictureRect() const {
    const int x = static_cast<int>(kMoonPictureX * Units().PixelsPerUnitX() + 0.5);
    const int y = static_cast<int>(kMoonPictureY * Units().PixelsPerUnitY() + 0.5) + ContentTop();
    return QRect(x, y, kMoonPictureSize, kMoonPictureSize);
}

// The phase texts and the picture of the day shown (unchanged texts are not set again). A new
// picture is painted at once, so MoonPictureShown() names it as soon as the day has changed;
// the eight pictures last several days each, so most steps of a day paint nothing.
void CCalendarDlg::ShowMoonStrip(const MoonReport& moon) {
    SetText(kPhaseNameField, moon.texts.name);
    SetText(kPhaseDateField, moon.texts.date);
    SetText(kPhaseTimeField, moon.texts.time);
    if (isVisible() && m_moonPictureShown != moon.pictureResource) repaint(MoonPictureRect());
}

void CCalendarDlg::paintEvent(QPaintEvent* event) {
    TemplateDialog::paintEvent(event);
    const int resource = m_report.moon.pictureResource;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(MoonPictureRect(), MoonPicture(resource));
    m_moonPictureShown = resource;
}

TemplateDialog* CCalendarDlg::LocationsWindow() const { return m_locationsDlg; }
TemplateDialog* CCalendarDlg::ComputusWindow() const { return m_computusDlg; }

// Creates a side window on first use; on failure says so and leaves it for the next press.
template <class Dialog, class... Args>
static Dialog* CreateSideWindow(CCalendarDlg* main, Dialog* existing, bool& failNext, Args&&... args) {
    if (existing) return existing;
    auto* dialog = new Dialog(main, std::forward<Args>(args)...);
    if (failNext || !dialog->Create()) {
        failNext = false;
        delete dialog;
        ShowMessageBox(main, "Error creating Dialog");
        return nullptr;
    }
    PlaceBeside(main, dialog);
    return dialog;
}


void CCalendarDlg::OnOpenLocations() {
    const bool created = !m_locationsDlg;
    if (!m_catalogues->allCities)
        m_catalogues = std::make_shared<const Catalogues>(WithAllCities(*m_catalogues, std::cerr, TraceStream()));
    m_locationsDlg = CreateSideWindow(this, m_locationsDlg, m_failNextCreation, m_catalogues);
    if (created && m_locationsDlg)
        connect(m_locationsDlg, &CLocationsDlg::PlaceChosen, this,
                [this](const ObserverPlace& position, std::optional<int> cityRow) { SetPlace(position, cityRow); });
    ShowSideWindow(m_locationsDlg);
}

void CCalendarDlg::OnOpenComputus() {
    m_computusDlg = CreateSideWindow(this, m_computusDlg, m_failNextCreation);
    if (m_computusDlg) m_computusDlg->ShowEaster(m_report.easter);
    ShowSideWindow(m_computusDlg);
}

void CCalendarDlg::OnShowKeys() { ShowKeysBox(this); }

void CCalendarDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CCalendarDlg::contextMenuEvent(QContextMenuEvent* event) { m_systemMenu->popup(event->globalPos()); }

}  // namespace chronel

/*
 * Builds and runs the Locations window over a shared, read-only city catalogue. The constructor
 * wires the buttons, the list's pick and the filter field; Create must then set up the spinners,
 * the list and the fields from the startup city. A pick in the list is matched back by name to the
 * table's first usable row, which is shown and emitted with PlaceChosen along with its row. GO,
 * and Enter in a number field, read the fields into an ObserverPlace and emit it with no row.
 * m_selectedCity starts at the catalogue's startup city, moves with each pick, and is the row "Set
 * as default" saves.
 */
#include "locations/ui/locations_dlg.h"

#include <QLineEdit>
#include <QListWidget>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/core/edit_number.h"
#include "locations/core/city_table.h"
#include "locations/core/save_default_city.h"
#include "platform/ui/message_box.h"
#include "platform/ui/up_down.h"
#include "res/templates/accessible_names.h"
#include "res/templates/control_ids.h"
#include "res/templates/templates.h"

namespace chronel {
namespace {

constexpr int kLatDeg = kLatitudeDegreesField, kLatMin = kLatitudeMinutesField, kLatSec = kLatitudeSecondsField;
constexpr int kLonDeg = kLongitudeDegreesField, kLonMin = kLongitudeMinutesField, kLonSec = kLongitudeSecondsField;
constexpr int kLatHemisphere = kLatitudeHemisphereList, kLonHemisphere = kLongitudeHemisphereList;
constexpr int kTimeZone = kTimeZoneField;

// Each spinner, its field and its upper limit (all start at 0). Minutes and seconds run to 60.
struct Spinner {
    int upDown;
    int field;
    int upper;
};
constexpr std::array<Spinner, 6> kSpinners = {{
    {kLatitudeDegreesUpDown, kLatDeg, 90},
    {kLatitudeMinutesUpDown, kLatMin, 60},
    {kLatitudeSecondsUpDown, kLatSec, 60},
    {kLongitudeDegreesUpDown, kLonDeg, 180},
    {kLongitudeMinutesUpDown, kLonMin, 60},
    {kLongitudeSecondsUpDown, kLonSec, 60},
}};

// The fields in which Enter applies the place.
constexpr std::array<int, 7> kNumberFields = {kLatDeg, kLonDeg, kLatMin, kLatSec, kLonMin, kLonSec, kTimeZone};

std::string IntText(int value) { return std::to_string(value); }  // the text of "%d"

// Hours east of Greenwich in a field of five characters with two decimals (" 1.00", "-5.00").
std::string TimeZoneText(double hours) {
    // Example: 5.5 gives " 5.50" and -3.5 gives "-3.50", padded to five characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%5.2f", hours);
    return buffer;
}

}  // namespace

CLocationsDlg::CLocationsDlg(QWidget* parent, std::shared_ptr<const CityCatalogue> catalogues)
    : TemplateDialog(LocationsDialogTemplate(), parent),
      m_catalogues(std::move(catalogues)),
      m_selectedCity(m_catalogues->startup.selectedCity) {
    // The window is non-modal, so the main window stays usable while it is open.
    setModal(false);
    NameControls(LocationsDialogAccessibleNames());
    // A vertical scroll bar only; a name wider than the list ends in "..." and shows whole in
    // its tooltip.
    ControlAs<QListWidget>(kCityList)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OnClicked(kSetDefaultLocationButton, [this] { OnSetDefaultLocation(); });
    OnPicked(kCityList, [this] { OnSelchangeCityList(); });
    OnClicked(kGoButton, [this] { OnGo(); });
    auto* filter = ControlAs<QLineEdit>(kCityFilterField);
    filter->setPlaceholderText("Filter");
    filter->setClearButtonEnabled(true);
    // Each change to the filter text re-filters the list at once, with no apply step.
    connect(filter, &QLineEdit::textChanged, this, [this](const QString& text) { FilterCityList(text); });
}

bool CLocationsDlg::Create() {
    SetUpSpinners();
    FillCityList();
    ShowCity(m_selectedCity);
    // The list holds only usable rows, so its positions differ from table rows and the item is
    // found by name.
    SelectItem(kCityList, CityListPosition(m_selectedCity));
    if (QListWidgetItem* current = ControlAs<QListWidget>(kCityList)->currentItem())
        ControlAs<QListWidget>(kCityList)->scrollToItem(current, QAbstractItemView::PositionAtCenter);
    // Focus starts in the filter field, so typing narrows the list straight away.
    Control(kCityFilterField)->setFocus(Qt::OtherFocusReason);
    return true;
}

int CLocationsDlg::CityListPosition(int row) const {
    const CityTable& cities = m_catalogues->cities;
    // A negative row is passed to Usable as cities.size(), one past the last row, so it is judged
    // like a row beyond the end instead of wrapping to a huge unsigned index.
    if (!cities.Usable(static_cast<std::size_t>(row < 0 ? cities.size() : row))) return -1;
    const QString name = QString::fromStdString(cities.cityNames[static_cast<std::size_t>(row)]);
    const auto* list = ControlAs<QListWidget>(kCityList);
    // With duplicate names, the first item bearing the name is returned.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == name) return i;
    return -1;
}

void CLocationsDlg::FilterCityList(const QString& text) {
    auto* list = ControlAs<QListWidget>(kCityList);
    const QString wanted = text.trimmed();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // An empty or all-blank filter shows every item; otherwise the match is a case-insensitive
        // substring, so "lon" keeps both "London" and "Barcelona".
        item->setHidden(!wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
    }
    QListWidgetItem* current = list->currentItem();
    // A current item that survives the filter is kept in view; otherwise the list goes back to its
    // top.
    if (current && !current->isHidden())
        list->scrollToItem(current, QAbstractItemView::PositionAtCenter);
    else
        list->scrollToTop();
}

void CLocationsDlg::SetUpSpinners() {
    for (const Spinner& s : kSpinners) {
        auto* upDown = ControlAs<UpDown>(s.upDown);
        upDown->SetBuddy(ControlAs<QLineEdit>(s.field),
                         [](const std::string& text, int lower, int upper) { return ReadEditInt(text, lower, upper, true); });
        upDown->SetRange(0, s.upper);
        upDown->SetPosition(0);
        // The text "0" matches position 0; in Create, ShowCity then overwrites degrees and
        // minutes, so the seconds start at 0.
        SetText(s.field, "0");
    }
}

void CLocationsDlg::FillCityList() {
    ClearItems(kCityList);
    const CityTable& cities = m_catalogues->cities;
    std::vector<std::string> names;
    names.reserve(cities.size());
    for (std::size_t row = 0; row < cities.size(); ++row)
        if (cities.Usable(row)) names.push_back(cities.cityNames[row]);
    AddItems(kCityList, names);
    auto* list = ControlAs<QListWidget>(kCityList);
    for (int i = 0; i < list->count(); ++i) list->item(i)->setToolTip(list->item(i)->text());
}

void CLocationsDlg::ShowCity(int row) {
    const CityTable& cities = m_catalogues->cities;
    if (row < 0 || static_cast<std::size_t>(row) >= cities.size()) return;
    const CityRow city = cities.Row(static_cast<std::size_t>(row));
    SetText(kLatDeg, IntText(city.latDeg));
    SetText(kLatMin, IntText(city.latMin));
    // Item 1 is the choice that ReadPlace negates (south); any other letter selects item 0.
    SelectItem(kLatHemisphere, city.latLetter == 'S' ? 1 : 0);
    SetText(kLonDeg, IntText(city.lonDeg));
    SetText(kLonMin, IntText(city.lonMin));
    SelectItem(kLonHemisphere, city.lonLetter == 'W' ? 1 : 0);
    SetText(kTimeZone, TimeZoneText(city.timeZone));
}

void CLocationsDlg::OnSelchangeCityList() {
    const int position = SelectedItem(kCityList);
    if (position < 0) return;
    // The list holds the names as the window shows them; compare in that form, so that a name
    // that is not valid UTF-8 still finds its row.
    const QString picked = QString::fromStdString(ItemText(kCityList, position));
    const CityTable& cities = m_catalogues->cities;
    for (std::size_t row = 0; row < cities.size(); ++row) {
        // The first usable row with the picked name is taken, so duplicate names always resolve to
        // the same row.
        if (!cities.Usable(row) || QString::fromStdString(cities.cityNames[row]) != picked) continue;
        ShowCity(static_cast<int>(row));
        // The row is stored before the signal, so a directly connected handler reading
        // SelectedCity sees the new row.
        m_selectedCity = static_cast<int>(row);
        // ReadPlace reads back the fields just filled, together with whatever seconds were already
        // in them, and rewrites the zone text.
        emit PlaceChosen(ReadPlace(), static_cast<int>(row));
        return;
    }
}

// No city row is sent, and m_selectedCity is left as it was, so GO never changes what "Set as
// default" saves.
void CLocationsDlg::OnGo() { emit PlaceChosen(ReadPlace(), std::nullopt); }

ObserverPlace CLocationsDlg::ReadPlace() {
    const bool south = SelectedItem(kLatHemisphere) > 0;
    const bool west = SelectedItem(kLonHemisphere) > 0;

    // Each part is clamped before being combined, so a typed 95 degrees of latitude reads as 90.
    const double latitude = DmsToDegrees(ReadEditInt(GetText(kLatDeg), 0, 90, true),
                                         ReadEditInt(GetText(kLatMin), 0, 60, true),
                                         ReadEditInt(GetText(kLatSec), 0, 60, true));
    const double longitude = DmsToDegrees(ReadEditInt(GetText(kLonDeg), 0, 180, true),
                                          ReadEditInt(GetText(kLonMin), 0, 60, true),
                                          ReadEditInt(GetText(kLonSec), 0, 60, true));
    ObserverPlace place;
    place.latitude = south ? -latitude : latitude;
    place.longitude = west ? -longitude : longitude;
    place.timeZone = ReadEditDouble(GetText(kTimeZone), kMinZoneHours, kMaxZoneHours, true);
    // The clamped zone is written back, so a typed 20 shows as "14.00" after GO.
    SetText(kTimeZone, TimeZoneText(place.timeZone));
    return place;
}

void CLocationsDlg::OnSetDefaultLocation() {
    // The saved row is the last picked city, not the typed coordinates.
    const SaveResult result = SaveDefaultCity(m_selectedCity);
    // The reason from SaveDefaultCity appears under a fixed first line; a successful save shows
    // nothing.
    if (!result.ok)
        ShowMessageBox(this, QString::fromStdString("Could not save the default location.\n" + result.reason));
}

bool CLocationsDlg::KeyPressed(int key, int focusId) {
    if (key == Qt::Key_Escape) {
        reject();  // hides the window; it keeps its contents for the next showing
        return true;
    }
    for (int field : kNumberFields)
        if (focusId == field) OnGo();
    return true;  // Enter never presses "GO" or closes the window
}

}  // namespace chronel

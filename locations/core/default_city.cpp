/*
 * Turns the default-location file into the city a program starts on. ReadDefaultCityFile reads the
 * file and hands its bytes to ParseDefaultCityText, which keeps only the leading whole number.
 * ChooseStartupLocation checks that number against the city table. When the number is bad, it
 * falls back to the built-in row or else the lowest usable row, and writes one line on errors
 * explaining why.
 */
#include "locations/core/default_city.h"

#include <optional>
#include <ostream>

#include "platform/core/safe_read.h"
#include "platform/core/text_encoding.h"
#include "platform/core/whole_number.h"

namespace chronel {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Why row cannot be the default city; empty when it can.
std::string RowProblem(const CityTable& table, int row) {
    // Negative rows are caught before the size_t cast below, which would turn -1 into a huge index
    // and misreport it as past the end.
    if (row < 0) return "row " + std::to_string(row) + " is not a row number";
    if (static_cast<std::size_t>(row) >= table.size())
        return "row " + std::to_string(row) + " is past the end of the city table (" +
               std::to_string(table.size()) + " rows)";
    if (!table.Usable(static_cast<std::size_t>(row)))
        return "row " + std::to_string(row) + " (line " + std::to_string(row + 1) +
               " of the city file) is no usable city";
    return {};
}

// Returns the lowest usable index, or nullopt when no row is usable, an empty table included.
std::optional<int> FirstUsableRow(const CityTable& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table.Usable(i)) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

DefaultCityFile ReadDefaultCityFile(const std::filesystem::path& path) {
    DefaultCityFile result;
    result.source = path.string();
    const FileText file = ReadRegularFile(path, kDefaultCityFileMaxBytes);
    // A missing file returns with only source set and no problem text.
    if (file.state == FileText::State::Missing) return result;
    if (file.state == FileText::State::Unreadable) {
        result.state = DefaultCityFile::State::Unreadable;
        result.problem = file.problem;
        return result;
    }

    // The parsed result is built fresh without a source, so the path is copied over afterwards.
    DefaultCityFile parsed = ParseDefaultCityText(file.text);
    parsed.source = result.source;
    return parsed;
}

DefaultCityFile ParseDefaultCityText(std::string_view text) {
    DefaultCityFile result;
    // The state stays NotANumber unless ReadLeadingNumber reports a Number.
    result.state = DefaultCityFile::State::NotANumber;
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    // The number that starts the file; what follows it is a note.
    const LeadingNumber read = ReadLeadingNumber(text, NumberSign::PlusOrMinus, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max());
    if (read.state == LeadingNumber::State::Number) {
        result.state = DefaultCityFile::State::Number;
        result.number = static_cast<int>(read.value);
    }
    return result;
}

StartupLocation ChooseStartupLocation(const CityTable& table, const DefaultCityFile& file,
                                      std::ostream& errors) {
    using State = DefaultCityFile::State;
    StartupLocation start;
    // Only a Number state uses the file's value, which may be negative or past the end; every
    // other state aims at kBuiltInDefaultCity.
    const int wanted = file.state == State::Number ? file.number : kBuiltInDefaultCity;

    // With no rows there is nothing to check or fall back to, so the wanted row is kept without a
    // message, a name or an observer.
    if (table.empty()) {
        start.defaultCity = start.selectedCity = wanted;
        return start;
    }

    std::string problem;
    if (file.state == State::Unreadable) problem = file.problem;
    if (file.state == State::NotANumber) problem = "holds no row number";
    // Unreadable and NotANumber keep their own problem; only Missing and Number have the row
    // checked. For example, a missing file with a usable built-in row produces no message.
    if (problem.empty()) problem = RowProblem(table, wanted);

    int row = wanted;
    if (!problem.empty()) {
        const std::optional<int> fallback = table.Usable(kBuiltInDefaultCity)
                                                ? std::optional<int>(kBuiltInDefaultCity)
                                                : FirstUsableRow(table);
        const std::string name = file.source.empty() ? std::string("default-location file") : file.source;
        errors << name << ": ";
        // For a missing file the problem describes the built-in row, so the message reads
        // "missing, and the built-in row ...".
        if (file.state == State::Missing) errors << "missing, and the built-in " ;
        errors << problem;
        if (!fallback) {
            errors << "; the city table holds no usable city\n";
            start.defaultCity = start.selectedCity = wanted;
            return start;
        }
        if (*fallback == kBuiltInDefaultCity)
            errors << "; using the built-in default city\n";
        else
            errors << "; using row " << *fallback << " ("
                   << table.cityNames[static_cast<std::size_t>(*fallback)] << ")\n";
        row = *fallback;
    }

    start.hasCity = true;
    start.defaultCity = start.selectedCity = row;
    // At this point the row is usable, either because wanted passed RowProblem or because the
    // fallback was picked among usable rows; the dereference relies on that.
    start.observer = *SetObserverFromCity(table, row);
    start.cityName = table.cityNames[static_cast<std::size_t>(row)];
    return start;
}

}  // namespace chronel

// The INI engine on any file: what it reads stays readable, and a write
// changes the key it writes and no other.
#include "fuzz/FuzzSupport.h"

#include "platform/registry/ProfileStrings.h"
#include "platform/files/TextFile.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace {

// The section and key names that the file's lines suggest, found without
// the engine, so that the engine's reading of them can be compared.
std::vector<std::pair<QString, QString>> namesIn(const QString& text)
{
    std::vector<std::pair<QString, QString>> names;
    QString section;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            section = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
        } else if (const qsizetype equals = trimmed.indexOf(QLatin1Char('=')); equals > 0) {
            names.emplace_back(section, trimmed.left(equals).trimmed());
        }
        if (names.size() == 32) {
            break;
        }
    }
    return names;
}

QString read(const QString& path, const QString& section, const QString& key)
{
    QString value;
    platform::readProfileString(path, section, key, QStringLiteral("<none>"), value);
    return value;
}

bool same(const std::pair<QString, QString>& a, const std::pair<QString, QString>& b)
{
    return a.first.compare(b.first, Qt::CaseInsensitive) == 0 &&
           a.second.compare(b.second, Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = quarnfuzz::file(QStringLiteral("fuzz.ini"));
    if (!platform::TextFile::writeBytes(path, quarnfuzz::bytes(data, size))) {
        return 0;
    }
    const auto names = namesIn(quarnfuzz::text(data, size));
    std::vector<QString> before;
    for (const auto& [section, key] : names) {
        before.push_back(read(path, section, key));
    }

    // An existing key, a new key in an existing section, or a new section.
    std::pair<QString, QString> written(QStringLiteral("Fuzz Section"), QStringLiteral("Key"));
    if (!names.empty()) {
        const auto& chosen = names[size % names.size()];
        written = size % 3 == 0 ? std::pair(chosen.first, QStringLiteral("New Key")) : chosen;
    }
    const QString value = QStringLiteral("written value");
    const bool wrote =
        platform::writeProfileString(path, written.first, written.second, value).ok();
    if (wrote) {
        QUARN_FUZZ_CHECK(read(path, written.first, written.second) == value);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (!same(names[i], written)) {
            QUARN_FUZZ_CHECK(read(path, names[i].first, names[i].second) == before[i]);
        }
    }
    if (wrote) {
        QUARN_FUZZ_CHECK(platform::deleteProfileKey(path, written.first, written.second).ok());
        for (size_t i = 0; i < names.size(); ++i) {
            if (!same(names[i], written)) {
                QUARN_FUZZ_CHECK(read(path, names[i].first, names[i].second) == before[i]);
            }
        }
    }
    return 0;
}

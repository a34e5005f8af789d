#include "shell/explorers/sweepmodel.h"

namespace shell {

void SweepModel::setTable(core::SweepTable table, QStringList headers)
{
    beginResetModel();
    table_ = std::move(table);
    headers_ = std::move(headers);
    endResetModel();
}

int SweepModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(table_.rows.size());
}

int SweepModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headers_.size());
}

const std::string& SweepModel::text(int row, int column) const
{
    static const std::string none;
    const core::SweepRow& r = table_.rows[std::size_t(row)];
    if (column == 0) return r.input;
    return std::size_t(column) <= r.results.size() ? r.results[std::size_t(column - 1)].text : none;
}

QVariant SweepModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(text(index.row(), index.column()));
    case Qt::AccessibleTextRole: {
        const QString shown = QString::fromStdString(text(index.row(), index.column())).trimmed();
        return shown.isEmpty() ? QStringLiteral("kein Ergebnis") : shown;
    }
    case Qt::TextAlignmentRole: // as the window's fields show them
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SweepModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) && section >= 0 &&
        section < headers_.size())
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString SweepModel::toTabSeparated() const
{
    return tabSeparated({});
}

QString SweepModel::forSpreadsheet(const QString& decimalMark) const
{
    return tabSeparated(decimalMark.isEmpty() ? std::string(".") : decimalMark.toStdString());
}

// Empty decimal mark: the texts as shown.
QString SweepModel::tabSeparated(const std::string& decimalMark) const
{
    QString tsv = headers_.join(QLatin1Char('\t')) + QLatin1Char('\n');
    tsv.reserve(tsv.size() + qsizetype(table_.rows.size()) * 16 * headers_.size());
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (column > 0) tsv += QLatin1Char('\t');
            const std::string& shown = text(row, column);
            tsv += decimalMark.empty() ? QString::fromStdString(shown).trimmed()
                                       : QString::fromStdString(spreadsheetNumber(shown, decimalMark));
        }
        tsv += QLatin1Char('\n');
    }
    return tsv;
}

std::string spreadsheetNumber(std::string_view shown, std::string_view decimalMark)
{
    while (!shown.empty() && shown.front() == ' ')
        shown.remove_prefix(1);
    std::string out;
    out.reserve(shown.size() + 2);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char c = shown[i];
        if (c == '.') {
            // The display rule writes no 0 before the point; a spreadsheet may want one.
            if (i == 0 || shown[i - 1] == '-') out += '0';
            out += decimalMark;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace shell

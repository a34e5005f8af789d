// The Verlauf window's table: the rows of a sweep as they are, one column for the
// varied input and one per result. No widget per cell: the view asks for the texts
// it shows, so a hundred thousand rows cost no more to show than a hundred.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <string_view>

#include "core/sweep.h"

namespace shell {

class SweepModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The headers: the varied input's label, then the result fields' labels.
    void setTable(core::SweepTable table, QStringList headers);
    const core::SweepTable& table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole table with its header row, tab-separated, one line a row: the texts as
    // the table shows them, without the blank that stands in for a plus sign.
    QString toTabSeparated() const;
    // The same for a spreadsheet that reads numbers with the given decimal mark.
    QString forSpreadsheet(const QString& decimalMark) const;

private:
    const std::string& text(int row, int column) const;
    QString tabSeparated(const std::string& decimalMark) const;

    core::SweepTable table_;
    QStringList headers_;
};

// A number as the program shows it (" .159", "-.25", " 7.8E-05") as a spreadsheet reads
// it with the given decimal mark: "0,159", "-0,25", "7,8E-05"; no thousands separators,
// the exponent kept. An empty text (a gap) stays empty.
std::string spreadsheetNumber(std::string_view shown, std::string_view decimalMark);

} // namespace shell

#include "namer/commondialog.h"

#include "platform/windowroutines.h"

#include <QFileDialog>

const QString CommonDialog::ScriptFileFilter = QStringLiteral(
    "Script Files(*.rc;*.scr)|*.rc;*.scr|Configuration Files(*.cfg)|*.cfg|All Files(*.*)|*.*");

namespace {

// "Description|patterns|..." as Qt's name filters: "Description (p1 p2)".
// The descriptions stay as they are; Qt reads the patterns from the
// parentheses that follow them.
QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        if (patterns == QLatin1String("*.*"))
            patterns = QStringLiteral("*");
        filters << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return filters;
}

} // namespace

std::optional<QString> CommonDialog::AskFileName(QWidget* parent, Kind kind)
{
    QFileDialog dialog(ActiveWindowOr(parent));
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setAcceptMode(kind == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Any typed name is accepted; a missing file is the caller's affair.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters(ScriptFileFilter));
    dialog.setDefaultSuffix(QString());
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);
    // Above the always-on-top script editor also when the main window is
    // the active one. Set on the widget before its first showing, which
    // keeps it.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    m_fileName = files.first();
    return m_fileName;
}

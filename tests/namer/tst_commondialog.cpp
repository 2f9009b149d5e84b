/*
 * Runs the file dialog behind CommonDialog::AskFileName with scripted answers and checks its
 * filters, its parent and the path it returns and remembers. AskFileName blocks while its dialog
 * is open, so each test first creates a ModalScript whose steps act on the dialog, then makes the
 * call and compares the result and the script's log. Files live in a temporary folder that is made
 * anew for each test, so the listings hold just what the test put there.
 */
#include "modalscript.h"
#include "namer/commondialog.h"
#include "testutil.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Opening for writing creates the file, and the destructor closes it empty.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The file names that the dialog lists in its current folder, sorted.
QStringList listedFiles(QFileDialog* dialog)
{
    auto* model = dialog->findChild<QFileSystemModel*>();
    // A readable entry in place of an empty list makes the later comparison show why it failed.
    if (!model)
        return {QStringLiteral("no model")};
    // Rows are counted below the dialog's current folder. The model fills in the background, so a
    // call made too early returns few or no names.
    const QModelIndex folder = model->index(dialog->directory().absolutePath());
    QStringList names;
    for (int row = 0; row < model->rowCount(folder); ++row) {
        const QModelIndex index = model->index(row, 0, folder);
        if (!model->isDir(index))
            names << model->fileName(index);
    }
    // The default sort is case sensitive, which puts "B.SCR" ahead of "a.rc" in the expected
    // lists.
    names.sort();
    return names;
}

} // namespace

class TestCommonDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_parent = std::make_unique<QWidget>();
        m_parent->setObjectName(QStringLiteral("Form1"));
    }
    void cleanup()
    {
        m_parent.reset();
        m_dir.reset();
    }

    void filterShowsItsDescriptionsAndPatterns()
    {
        // The names probe the edges of the patterns: an extension in capitals, a name without a
        // dot, and "f.rc.bak", where .rc is not at the end.
        for (const char* name : {"a.rc", "B.SCR", "c.cfg", "d", "e.txt", "f.rc.bak"})
            touch(m_dir->filePath(QLatin1String(name)));
        QStringList combo;
        QList<QStringList> listed;
        const QString folder = m_dir->path();
        ModalScript script({[&](QWidget* modal, QStringList&) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < types->count(); ++i)
                combo << types->itemText(i);
            dialog->setDirectory(folder);
            // Neighbouring filters list different files, so a list that is not empty and differs
            // from the previous one shows that the new filter has taken effect. On a timeout the
            // current list is recorded anyway and the comparison fails.
            QStringList previous;
            for (const QString& filter : dialog->nameFilters()) {
                dialog->selectNameFilter(filter);
                // The listing loads in the background; compared below.
                (void)QTest::qWaitFor(
                    [&] {
                        return !listedFiles(dialog).isEmpty() && listedFiles(dialog) != previous;
                    },
                    3000);
                previous = listedFiles(dialog);
                listed << previous;
            }
            dialog->reject();
        }});
        CommonDialog commonDialog;
        // The script rejects the dialog, so no path comes back.
        QVERIFY(!commonDialog.AskFileName(m_parent.get(), CommonDialog::Kind::Open));

        QCOMPARE(combo, (QStringList{"Script Files(*.rc;*.scr)", "Configuration Files(*.cfg)",
                                     "All Files(*.*)"}));
        QCOMPARE(listed.size(), 3);
        // "*.scr" finds "B.SCR", so matching ignores case, and "f.rc.bak" stays out.
        QCOMPARE(listed[0], (QStringList{"B.SCR", "a.rc"}));
        QCOMPARE(listed[1], (QStringList{"c.cfg"}));
        // "*.*" has to list every file, including "d", which has no dot.
        QCOMPARE(listed[2], (QStringList{"B.SCR", "a.rc", "c.cfg", "d", "e.txt", "f.rc.bak"}));
    }

    void dialogKindAndName_data()
    {
        QTest::addColumn<CommonDialog::Kind>("kind");
        QTest::addColumn<QString>("logged");
        // A log entry is made of the dialog's name, its kind and the file name on offer. Nothing
        // is on offer here, so the entry ends in a blank.
        QTest::newRow("open") << CommonDialog::Kind::Open << "CommonDialog1 open ";
        QTest::newRow("save as") << CommonDialog::Kind::SaveAs << "CommonDialog1 save ";
    }
    void dialogKindAndName()
    {
        QFETCH(CommonDialog::Kind, kind);
        QFETCH(QString, logged);
        bool ownDialog = false;
        // The first step only looks and leaves the dialog open; the second step then cancels that
        // same dialog.
        ModalScript script({[&](QWidget* modal, QStringList& log) {
                                auto* dialog = qobject_cast<QFileDialog*>(modal);
                                // Qt's own dialog is required, since the scripts reach into its
                                // widgets, and an empty default suffix means that no extension is
                                // added to a typed name.
                                ownDialog = dialog &&
                                            dialog->testOption(QFileDialog::DontUseNativeDialog) &&
                                            dialog->defaultSuffix().isEmpty();
                                // Each step adds one log entry, so this empty one accounts for the
                                // first element of the expected log.
                                log << QString();
                            },
                            ModalScript::cancelFile()});
        CommonDialog commonDialog;
        QVERIFY(!commonDialog.AskFileName(m_parent.get(), kind));
        QVERIFY(ownDialog);
        QCOMPARE(script.log(), (QStringList{QString(), logged}));
    }

    // Names the user types come back as typed: no extension is added, no
    // folder or file has to exist, and an existing file is taken without a
    // question.
    void typedNamesComeBackAsTyped_data()
    {
        QTest::addColumn<CommonDialog::Kind>("kind");
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("save as, no extension") << CommonDialog::Kind::SaveAs << "anim";
        QTest::newRow("save as, existing file") << CommonDialog::Kind::SaveAs << "exists.cfg";
        QTest::newRow("save as, missing folder") << CommonDialog::Kind::SaveAs << "missing/a.cfg";
        QTest::newRow("save as, ends with a dot") << CommonDialog::Kind::SaveAs << "name.";
        QTest::newRow("open, missing file") << CommonDialog::Kind::Open << "nothing.rc";
        QTest::newRow("open, no extension") << CommonDialog::Kind::Open << "autoexec";
    }
    void typedNamesComeBackAsTyped()
    {
        QFETCH(CommonDialog::Kind, kind);
        QFETCH(QString, relativePath);
        // Created for every row, though only the "existing file" row names it.
        touch(m_dir->filePath(QStringLiteral("exists.cfg")));
        const QString path = m_dir->filePath(relativePath);
        ModalScript script({ModalScript::acceptFile(path)});
        CommonDialog commonDialog;
        QCOMPARE(commonDialog.AskFileName(m_parent.get(), kind), std::optional<QString>(path));
        // The path is both returned and remembered, and both must match what was typed, down to
        // the final dot of "name.".
        QCOMPARE(commonDialog.fileName(), path);
        // A question about overwriting or a warning about a missing file would be a second modal
        // window, which the script reports as unexpected.
        QVERIFY2(script.unexpected().isEmpty(), qPrintable(script.unexpected().join(u'\n')));
        QCOMPARE(script.log().size(), 1);
    }

    // The confirmed path is offered at the next opening, by whichever
    // caller; a cancel keeps it; emptying it offers nothing.
    void remembersTheLastConfirmedPath()
    {
        const QString first = m_dir->filePath(QStringLiteral("anim.cfg"));
        const QString other = m_dir->filePath(QStringLiteral("other.rc"));
        CommonDialog commonDialog;
        {
            // Each script lives in its own block, so it is gone before the next one starts to
            // answer dialogs.
            ModalScript script({ModalScript::acceptFile(first)});
            QVERIFY(commonDialog.AskFileName(m_parent.get(), CommonDialog::Kind::SaveAs));
        }
        QString offeredFolder;
        {
            ModalScript script(
                {[&](QWidget* modal, QStringList& log) {
                     // Read while the dialog is open, since it cannot be asked once AskFileName
                     // has returned.
                     offeredFolder = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
                     log << QString();
                 },
                 ModalScript::cancelFile()});
            QVERIFY(!commonDialog.AskFileName(m_parent.get(), CommonDialog::Kind::Open));
            // The name was confirmed in a save dialog and is offered in an open dialog, so both
            // kinds share one memory.
            QCOMPARE(script.log().last(), QStringLiteral("CommonDialog1 open anim.cfg"));
        }
        QCOMPARE(offeredFolder, QDir(m_dir->path()).absolutePath());
        QCOMPARE(commonDialog.fileName(), first);
        {
            ModalScript script({ModalScript::acceptFile(other)});
            QVERIFY(commonDialog.AskFileName(m_parent.get(), CommonDialog::Kind::Open));
            // The log shows the name offered on opening, still "anim.cfg" after the cancel, and
            // not "other.rc", which this step then confirms.
            QCOMPARE(script.log().last(), QStringLiteral("CommonDialog1 open anim.cfg"));
        }
        QCOMPARE(commonDialog.fileName(), other);
        commonDialog.clearFileName();
        {
            ModalScript script({ModalScript::cancelFile()});
            QVERIFY(!commonDialog.AskFileName(m_parent.get(), CommonDialog::Kind::SaveAs));
            QCOMPARE(script.log(), QStringList{QStringLiteral("CommonDialog1 save ")});
        }
        // Cancelling after clearFileName must not bring an earlier path back.
        QVERIFY(commonDialog.fileName().isEmpty());
    }

    void parentIsTheActiveWindow()
    {
        QWidget active;
        active.setObjectName(QStringLiteral("active"));
        active.show();
        active.activateWindow();
        // Without this wait the window might not be active yet when AskFileName looks for its
        // parent.
        QVERIFY(QTest::qWaitForWindowActive(&active));
        QWidget* parent = nullptr;
        ModalScript script({[&](QWidget* modal, QStringList&) {
            // The parent is noted before the dialog closes; afterwards there is no dialog left to
            // ask.
            parent = modal->parentWidget();
            modal->close();
        }});
        CommonDialog commonDialog;
        QVERIFY(!commonDialog.AskFileName(m_parent.get(), CommonDialog::Kind::SaveAs));
        // The active window wins over the widget passed in, which is never shown in these tests.
        QCOMPARE(parent, &active);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_parent;
};

QTEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"

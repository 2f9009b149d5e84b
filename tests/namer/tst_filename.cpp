/*
 * Checks how SplitFileName cuts a path into folder, full name, base and extension, with a table of
 * paths and the four parts expected for them. QtTest calls split() once per row of split_data(),
 * and the column names are the link between the two. On top of the four parts, a row must pass two
 * joins: folder, base and extension give back the path, and base and extension give back the full
 * name.
 */
#include "namer/filename.h"

#include <QTest>

class TestFileName : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        // QFETCH in split() looks the columns up by these names, so a rename has to be made in
        // both places. The values streamed into a row follow this order.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("nameExt");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ext");

        QTest::newRow("upper-case config") << "/QUAKE/ID1/AUTOEXEC.CFG"
                                           << "/QUAKE/ID1/"
                                           << "AUTOEXEC.CFG"
                                           << "AUTOEXEC"
                                           << ".CFG";
        QTest::newRow("lower-case config") << "/GAMES/wave.cfg"
                                           << "/GAMES/"
                                           << "wave.cfg"
                                           << "wave"
                                           << ".cfg";
        QTest::newRow("no dot") << "/A/LONGNAME"
                                << "/A/"
                                << "LONGNAME"
                                << "LONGNAME"
                                << "";
        // The dot of a folder must not count. A search for the last dot over the whole path would
        // cut this one into "/MY" and ".DIR/NAME".
        QTest::newRow("dotted folder, dotless name") << "/MY.DIR/NAME"
                                                     << "/MY.DIR/"
                                                     << "NAME"
                                                     << "NAME"
                                                     << "";
        QTest::newRow("hidden folder, dotless name") << "/home/player/.quake/autoexec"
                                                     << "/home/player/.quake/"
                                                     << "autoexec"
                                                     << "autoexec"
                                                     << "";
        // The last dot makes the cut: "arch.tar" stays whole as the base.
        QTest::newRow("several dots") << "/A/arch.tar.cfg"
                                      << "/A/"
                                      << "arch.tar.cfg"
                                      << "arch.tar"
                                      << ".cfg";
        // A dot in first place cuts too, which leaves the base empty and makes the whole name the
        // extension.
        QTest::newRow("hidden file") << "/A/.rc"
                                     << "/A/"
                                     << ".rc"
                                     << ""
                                     << ".rc";
        QTest::newRow("in the root") << "/ann.cfg"
                                     << "/"
                                     << "ann.cfg"
                                     << "ann"
                                     << ".cfg";
        // The dot belongs to the extension, which is therefore "." and not empty. Dropping it
        // would break the join back to the path.
        QTest::newRow("ends with a dot") << "/A/name."
                                         << "/A/"
                                         << "name."
                                         << "name"
                                         << ".";
        QTest::newRow("no folder") << "ann.cfg"
                                   << ""
                                   << "ann.cfg"
                                   << "ann"
                                   << ".cfg";
        // The closing slash stays with the folder, so nothing is left for the name.
        QTest::newRow("folder only") << "/A/B/"
                                     << "/A/B/"
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << ""
                               << "";
        // "\" is an ordinary character of a file name here.
        QTest::newRow("backslash is no separator") << "/q/C:\\QUAKE\\ann.cfg"
                                                   << "/q/"
                                                   << "C:\\QUAKE\\ann.cfg"
                                                   << "C:\\QUAKE\\ann"
                                                   << ".cfg";
    }
    void split()
    {
        QFETCH(QString, path);
        QFETCH(QString, dir);
        QFETCH(QString, nameExt);
        QFETCH(QString, base);
        QFETCH(QString, ext);

        const FileNameParts parts = SplitFileName(path);
        QCOMPARE(parts.FileDir, dir);
        QCOMPARE(parts.FileNameExt, nameExt);
        QCOMPARE(parts.FileBase, base);
        QCOMPARE(parts.FileExt, ext);
        // The cut may neither lose nor double a character: "/A/" + "name" + "." has to give
        // "/A/name." again.
        QCOMPARE(parts.FileDir + parts.FileBase + parts.FileExt, path);
        QCOMPARE(parts.FileBase + parts.FileExt, parts.FileNameExt);
    }
};

// Splitting works on strings alone, so no application object is created.
QTEST_APPLESS_MAIN(TestFileName)
#include "tst_filename.moc"

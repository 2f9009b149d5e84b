#pragma once

#include <QWidget>

class AtlasPage;
class ByteTextEdit;
class QPushButton;
class QRadioButton;

// The help window (Form8): the Readme, Tutorial and Atlas pages, chosen by
// three option buttons, with "Info" and "Exit". Modeless and always on top.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Set by "How To Use Vusk...": the next activation shows the Readme page.
    void setHelpOpenReadme(bool open) { m_helpOpenReadme = open; }
    bool helpOpenReadme() const { return m_helpOpenReadme; }

    // The work of every activation; safe to repeat.
    void Activate();

    void showReadmePage();
    void showTutorialPage();
    void showAtlasPage();

    AtlasPage* atlas() const { return m_atlas; }

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createPageView();
    void createHiddenTexts();
    void createButtons();
    void showTextPage(const ByteTextEdit* source, const QString& caption);
    void showInfo();

    AtlasPage* m_atlas = nullptr;
    ByteTextEdit* m_text5 = nullptr;
    ByteTextEdit* m_readme = nullptr;
    ByteTextEdit* m_tutorial = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QRadioButton* m_option3 = nullptr;
    bool m_helpOpenReadme = false;
};

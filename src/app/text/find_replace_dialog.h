#pragma once

// The text editor's find and replace dialog: what to find (and what to put in
// its place), match case, whole words, and the buttons Find next, Replace,
// Replace all and Close. It does no searching itself: the editor acts on its
// signals. Its texts come from the language file's section "captions".

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindReplaceDialog(QWidget* parent = nullptr);

    // Find shows only the search; Replace also the replacement and its buttons.
    void setReplacing(bool replacing);
    bool replacing() const { return m_replacing; }

    QString findText() const;
    QString replaceText() const;
    bool matchCase() const;
    bool wholeWord() const;

    QLineEdit* findEdit() const { return m_find; }
    QLineEdit* replaceEdit() const { return m_replace; }
    QCheckBox* matchCaseBox() const { return m_matchCase; }
    QCheckBox* wholeWordBox() const { return m_wholeWord; }

signals:
    void findNext();
    void replaceOne();
    void replaceAll();

private:
    bool m_replacing = false;
    QLabel* m_replaceLabel;
    QLineEdit* m_find;
    QLineEdit* m_replace;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QPushButton* m_findNext;
    QPushButton* m_replaceOne;
    QPushButton* m_replaceAll;
};

} // namespace qm

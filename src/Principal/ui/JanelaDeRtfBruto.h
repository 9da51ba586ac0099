#pragma once

#include <QDialog>

class QPlainTextEdit;

// A plain window that shows the report's raw RTF for reading and editing
// before it goes to the editor.
class JanelaDeRtfBruto : public QDialog {
    Q_OBJECT
public:
    explicit JanelaDeRtfBruto(const QString &rtf, QWidget *parent = nullptr);

    QPlainTextEdit *memo() const { return memo_; }
    QString texto() const;

private:
    QPlainTextEdit *memo_;
};

/*
 * Puts the RTF source in a plain-text box, where its control words stay visible, and returns
 * whatever the box holds when asked.
 */
#include "Principal/ui/JanelaDeRtfBruto.h"

#include <QPlainTextEdit>

JanelaDeRtfBruto::JanelaDeRtfBruto(const QString &rtf, QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Solvan"));
    resize(510, 410);
    memo_ = new QPlainTextEdit(this);
    memo_->setGeometry(10, 10, 500, 400);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setPlainText(rtf);
}

QString JanelaDeRtfBruto::texto() const {
    return memo_->toPlainText();
}

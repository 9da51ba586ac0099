#pragma once

#include <QString>

// The "HTML Format" clipboard text of an HTML fragment: the header lines
// "Version:0.9", "StartHTML:-1", "EndHTML:-1", "StartFragment:000081" and
// "EndFragment:" + the total length of the result in six digits, each ended
// by CR LF, then the fragment and CR LF. Lengths count characters.
// A result of a million characters or more needs more digits: the end
// offset gets them and the start offset grows by as many, so both stay true.
QString FormatHTMLClipboardHeader(const QString &HTML);

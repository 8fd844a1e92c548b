#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

// Laying the pages of one PDF document over those of another, so that printed
// pages keep the engine's text as text and still carry a header and footer of
// our own. Reads every kind of cross-reference (tables and streams, objects
// in object streams); each overlay page becomes a form drawn over its page.
namespace platform::PdfStamp {

// The media box of every page, in page order, in points; empty with `error`
// set when the document cannot be read.
QList<QRectF> pageBoxes(const QByteArray& pdf, QString& error);

// `base` with page i of `overlay` drawn over its page i (pages without an
// overlay page stay as they are); empty with `error` set on failure.
QByteArray stamp(const QByteArray& base, const QByteArray& overlay, QString& error);

} // namespace platform::PdfStamp

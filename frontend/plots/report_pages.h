#pragma once
// The calculation report set on paper: the title block on the first page, every chapter on a
// new page, tables split between rows with their heading row repeated, graphs drawn through
// the graph canvas as vector graphics, and on every page a header with the title and the job
// number and a footer with "Page i of N", the date and the program.

#include <QString>

#include "results/calculation_report.h"

class QPagedPaintDevice;

namespace corvex {

enum class TReportPaper { A4, Letter };

// Letter where the locale's territory uses it (the United States, Canada, Mexico and a few
// others), else A4.
TReportPaper DefaultReportPaper();
// "A4" or "Letter" (any case) read back; nothing else is a paper.
bool ParseReportPaper(const QString& text, TReportPaper& paper);

// Paints every page onto a device that has already been given its page size (a PDF writer or
// the printer of a print preview). Returns the number of pages, 0 when painting could not
// start.
int PaintCalculationReport(const TCalculationReport& report, QPagedPaintDevice& device);

// Writes the report as a PDF file (fonts embedded); the file it replaces stays intact when
// writing fails. False with the reason in `error`.
bool WriteCalculationReportPdf(const TCalculationReport& report, const QString& path,
                               TReportPaper paper, QString* error = nullptr);

}  // namespace corvex

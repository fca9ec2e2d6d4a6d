// The date and time formats of spreadsheet cells, shared with the Excel 97-2003 reader process
// (src/xlsreader, plain C++ without Qt): one rule for which formats show dates, and one
// spelling of their values, for .xls and .xlsx alike.
#include "../../xlsreader/DateFormats.cpp"

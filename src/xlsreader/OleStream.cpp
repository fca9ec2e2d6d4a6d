#include "OleStream.h"

#include <gsf/gsf.h>

#include <strings.h>

namespace quill::xls {
namespace {

// The most a workbook stream may hold: Excel 97-2003 files stay far below it, and a compound
// document claiming more is damaged or hostile.
constexpr gsf_off_t MaxStreamSize = gsf_off_t(1) << 30;

template<typename T>
struct Unref {
    T *p = nullptr;
    ~Unref()
    {
        if (p)
            g_object_unref(p);
    }
};

// The child whose name matches one of the workbook names, in any case: some programs other
// than Excel spell "Workbook" in capitals.
GsfInput *workbookChild(GsfInfile *root)
{
    for (const char *wanted : {"Workbook", "Book"}) {
        const int n = gsf_infile_num_children(root);
        for (int i = 0; i < n; ++i) {
            const char *name = gsf_infile_name_by_index(root, i);
            if (name && strcasecmp(name, wanted) == 0)
                return gsf_infile_child_by_index(root, i);
        }
    }
    return nullptr;
}

} // namespace

bool readWorkbookStream(const char *path, std::string &bytes, std::string &why)
{
    GError *error = nullptr;
    Unref<GsfInput> file{gsf_input_stdio_new(path, &error)};
    if (error)
        g_error_free(error);
    if (!file.p) {
        why = "the file cannot be opened";
        return false;
    }
    error = nullptr;
    Unref<GsfInfile> root{gsf_infile_msole_new(file.p, &error)};
    if (error)
        g_error_free(error);
    if (!root.p) {
        why = "not an Excel 97-2003 workbook (its compound document is damaged)";
        return false;
    }
    Unref<GsfInput> stream{workbookChild(root.p)};
    if (!stream.p) {
        why = "not an Excel 97-2003 workbook (it holds no workbook stream)";
        return false;
    }
    const gsf_off_t size = gsf_input_size(stream.p);
    if (size < 0 || size > MaxStreamSize) {
        why = "the workbook stream is too large";
        return false;
    }
    bytes.resize(std::size_t(size));
    gsf_off_t done = 0;
    while (done < size) {
        const gsf_off_t chunk = size - done < 65536 ? size - done : 65536;
        if (!gsf_input_read(stream.p, std::size_t(chunk),
                            reinterpret_cast<guint8 *>(bytes.data()) + done)) {
            why = "the workbook stream is damaged (it ends early)";
            return false;
        }
        done += chunk;
    }
    return true;
}

} // namespace quill::xls

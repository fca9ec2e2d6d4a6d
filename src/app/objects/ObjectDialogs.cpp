/*
 * Opens the property dialog that matches a label object's type code on a clone of it, and hands
 * back the edited clone, or nothing on cancel. runObjectDialog picks the form class for each type
 * code. run builds that form from the captions, the object downcast to its concrete class and any
 * extra constructor arguments, and execute drives it either modally or through the services' exec
 * hook. Barcode forms also get the help hook and the data-list fields, and the postal code form
 * gets a table cached across calls. The picture form is built by hand because it needs a picture
 * chooser and an effects editor.
 */
#include "ObjectDialogs.h"

#include "Barcode2Frm.h"
#include "BarcodeFrm.h"
#include "GradientFrm.h"
#include "GuideLabelForm.h"
#include "ImageFrm.h"
#include "ImgEffectForm.h"
#include "SerialNumberForm.h"
#include "ShapeTableForm.h"
#include "WordArtForm.h"
#include "ZipbarcodeFrm.h"
#include "catalogue/PostalCodes.h"
#include "document/LabelObject.h"
#include "document/ObjectKinds.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_GuideLabel.h"
#include "objects/ZR_SerialNumber.h"
#include "objects/ZR_ShapeTable.h"
#include "objects/ZR_WordArt.h"
#include "objects/ZR_ZipBarcode.h"
#include "CaptionFile.h"

#include <QDialog>

#include <type_traits>

namespace quill {

namespace {

// A replaced exec answers as the OK button would: the dialog's own accept() still checks and
// applies what was entered, and may refuse.
bool execute(QDialog &dialog, const ObjectDialogServices &services)
{
    // Without a hook the dialog runs modally and its own buttons decide.
    if (!services.exec)
        return dialog.exec() == QDialog::Accepted;
    if (!services.exec(dialog))
        return false;
    // accept() is virtual, so a form's override runs its checks; a refusing override returns
    // without calling QDialog::accept, result() stays Rejected and the answer is cancel.
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

template <typename Form, typename Object, typename... Extra>
std::unique_ptr<LabelObject> run(const LabelObject &object, const ObjectDialogServices &services,
                                 Extra &&...extra)
{
    // The static_cast relies on the switch in runObjectDialog having matched the type code to
    // Object. The extra arguments follow the object in the form's constructor order, e.g. the
    // postal table and then the parent for the postal code form.
    Form form(*services.captions, static_cast<const Object &>(object),
              std::forward<Extra>(extra)...);
    // The barcode dialogs' 도움말 opens the guide at their kind of barcode.
    if constexpr (std::is_same_v<Form, TbarcodeFrm> || std::is_same_v<Form, Tbarcode2Frm>) {
        if (services.openBarcodeHelp)
            QObject::connect(&form, &Form::helpRequested, &form, [&services] {
                services.openBarcodeHelp(std::is_same_v<Form, Tbarcode2Frm>);
            });
        form.setDataList(services.barcodeFields, services.barcodeRecord, services.emptyFieldText,
                         services.barcodeListNote);
    }
    if (!execute(form, services))
        return nullptr;
    // Reached only after acceptance, so takeResult hands over the edited clone.
    return form.takeResult();
}

// The postal code table is read once, on the first postal code dialog; a table that cannot be
// read gives an empty one (the search then finds nothing) rather than no dialog.
const PostalCodeTable &postalCodes(const QString &path)
{
    static std::unique_ptr<PostalCodeTable> table;
    static QString loadedFrom;
    // Another path reloads: a second dialog with the same path reuses the loaded table, while one
    // with a new path replaces it and ends the life of any reference returned earlier.
    if (!table || loadedFrom != path) {
        Result<PostalCodeTable> loaded = PostalCodeTable::load(path);
        table = std::make_unique<PostalCodeTable>(loaded ? std::move(loaded).value() : PostalCodeTable());
        loadedFrom = path;
    }
    return *table;
}

} // namespace

std::unique_ptr<LabelObject> runObjectDialog(const LabelObject &object,
                                             const ObjectDialogServices &services)
{
    // No captions means no dialog, since every form reads its texts from them.
    if (!services.captions || !hasObjectDialog(object))
        return nullptr;
    QWidget *parent = services.parent;
    switch (object.typeCode()) {
    case ObjectTypeCode::SerialNumber:
        return run<TSerialNumberForm, TZR_SerialNumber>(object, services, parent);
    case ObjectTypeCode::ShapeTable:
        return run<TZRShapeTableForm, TZR_ShapeTable>(object, services, parent);
    case ObjectTypeCode::Gradient:
        return run<TZR_GradientFrm, TZR_Gradient>(object, services, parent);
    case ObjectTypeCode::WordArt:
        return run<TWordArtForm, TZR_WordArt>(object, services, parent);
    case ObjectTypeCode::Barcode:
        return run<TbarcodeFrm, TZR_Barcode>(object, services, parent);
    case ObjectTypeCode::Barcode2D:
        return run<Tbarcode2Frm, TZR_2DBarcode>(object, services, parent);
    case ObjectTypeCode::ZipBarcode:
        return run<TZipbarcodeFrm, TZR_ZipBarcode>(object, services,
                                                   postalCodes(services.postalCodeFile), parent);
    case ObjectTypeCode::DBImage: {
        // "이미지편집" opens the effects editor over the dialog's preview picture.
        const CaptionFile &captions = *services.captions;
        TImageFrm form(captions, static_cast<const TZR_DBImage &>(object), parent,
                       TImageFrm::PictureChooser(services.choosePicture));
        // The editor gets the form as its parent; capturing form and captions by reference holds
        // because both outlive every call of the editor made while the form is open.
        form.setEffectsEditor([&captions, &form](const QImage &picture) {
            return TImgEffectForm::edit(captions, picture, &form);
        });
        if (!execute(form, services))
            return nullptr;
        return form.takeResult();
    }
    case ObjectTypeCode::GuideLabel: {
        const GuideLabelFormContext context {services.labelFields, services.labelRecord,
                                             services.emptyFieldText};
        return run<TGuideLabelForm, TZR_GuideLabel>(object, services, context, parent);
    }
    case ObjectTypeCode::TextEdit:
    case ObjectTypeCode::VantorShape:
        break; // no dialog of their own (ObjectKind::hasDialog)
    }
    return nullptr;
}

} // namespace quill

// The new label job dialog: choose a label paper product from the catalogue.
#include "NewJobFrm.h"

#include "NewModifyFrm.h"
#include "ProductSearchGroup.h"
#include "SheetPreviewBox.h"
#include "common/HangulFont.h"
#include "catalogue/NewJobChoices.h"
#include "document/InnerCutOutline.h"
#include "CaptionFile.h"
#include "common/HelpLinks.h"
#include "CatalogueWords.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace quill {

namespace {

// The family of the products the user adds, as the catalogue stores it.
const QString UserFamily = QStringLiteral("사용자 정의"); // catalogue data: not translated
// The narrowest width, in pixels, of the code column; runQuery widens the column to fit longer
// codes but never shrinks it below this.
constexpr int CodeColumnWidth = 90;

// The object name lets tests find the button, and the accessible name repeats its caption.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    return b;
}

// Both the main Return key and the keypad Enter count as Enter.
bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

// The model gets the catalogue before createControls binds the table to it. Signals are connected
// before the lists are filled, and every fill blocks them, so only the final runQuery loads a
// product. The starting paper kind and family row come from the caption file's lists as written:
// if initialFamilyRow gives 2, row 2 becomes current without LabelTypeBoxClick running.
TNewJobFrm::TNewJobFrm(PaperCatalogue &catalogue, const CaptionFile &captions,
                       const QString &userCataloguePath, const QString &helpFolder,
                       const NewJobServices &services, QWidget *parent)
    : QDialog(parent),
      mCatalogue(catalogue),
      mCaptions(captions),
      mStoredCaptions(captions.asWritten()),
      mUserCataloguePath(userCataloguePath),
      mHelpFolder(helpFolder),
      mServices(services)
{
    setObjectName(QStringLiteral("TNewJobFrm"));
    setWindowTitle(tr("새로 만들기"));
    mModel.setCatalogue(mCatalogue);
    createControls();
    layOut();
    connectControls();
    const QStringList kinds = mCatalogue.paperKinds();
    fillPaperKinds(initialPaperKind(kinds, mStoredCaptions));
    fillFamilies();
    {
        const QSignalBlocker blocker(mLabelTypeBox);
        mLabelTypeBox->setCurrentRow(initialFamilyRow(
            newJobFamilies(mCatalogue, mStoredCaptions, currentPaper()), mStoredCaptions));
    }
    runQuery(Mode::Family);
}

TNewJobFrm::~TNewJobFrm()
{
    // The controls outlive this class's members (the list model among them): nothing they
    // signal while QDialog's destructor hides and deletes them may reach this dialog.
    for (QObject *control : findChildren<QObject *>())
        control->disconnect(this);
    // The model is a member and is destroyed before QDialog deletes the table, so the view drops
    // it first.
    mProductList->setModel(nullptr);
}

void TNewJobFrm::createControls()
{
    mPaperTypeBox = new QComboBox(this);
    mPaperTypeBox->setObjectName(QStringLiteral("PaperTypeBox"));
    mPaperTypeBox->setAccessibleName(tr("종이"));
    mLabelTypeBox = new QListWidget(this);
    mLabelTypeBox->setObjectName(QStringLiteral("LabelTypeBox"));
    mLabelTypeBox->setAccessibleName(tr("제품분류"));
    mSearchKeyword = new QLineEdit(this);
    mSearchKeyword->setObjectName(QStringLiteral("SearchKeyword"));
    mSearchKeyword->setAccessibleName(tr("제품칸수"));
    // Four characters are enough for a label count; the key filter and the textEdited handler keep
    // the field to digits.
    mSearchKeyword->setMaxLength(4);
    // The dialog filters this field's keys, so Enter searches and a refused character is reported
    // as it is typed.
    mSearchKeyword->installEventFilter(this);
    mSearchBtn = button(QStringLiteral("SearchBtn"), tr("검색"), this);
    mSearchBtn->setAutoDefault(false);
    mSearchGroup = new ProductSearchGroup(this);
    // The search group's text field and spin boxes are filtered too, so Enter in them is swallowed
    // instead of pressing the default OK button.
    mSearchGroup->textEdit()->installEventFilter(this);
    for (QAbstractSpinBox *box : mSearchGroup->findChildren<QAbstractSpinBox *>())
        box->installEventFilter(this);
    mPreview = new SheetPreviewBox(this);
    mProblem = new QLabel(this);
    mProblem->setObjectName(QStringLiteral("ProblemLabel"));
    mProblem->setWordWrap(true);
    mProblem->setStyleSheet(QStringLiteral("color: #b00000"));
    mProductList = new QTableView(this);
    mProductList->setObjectName(QStringLiteral("ProductList"));
    mProductList->setAccessibleName(tr("제품리스트"));
    mProductList->setModel(&mModel);
    mProductList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mProductList->setSelectionMode(QAbstractItemView::SingleSelection);
    mProductList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mProductList->verticalHeader()->hide();
    // "21칸(3*7)" in the family of "63.5 * 38.1 mm" beside it, not in the fallback for Hangul.
    mProductList->setFont(withHangulFamily(mProductList->font()));
    // With sorting on and indicator -1, no column is sorted: rows keep the model's order until the
    // user clicks a header.
    mProductList->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    mProductList->setSortingEnabled(true);
    // One width per model column; the static_assert stops the build if the model's column count
    // changes without this list.
    const int widths[] = {CodeColumnWidth, 80, 120, 80, 125, 90, 110, 110};
    static_assert(std::size(widths) == ProductListModel::ColumnCount);
    for (int column = 0; column < ProductListModel::ColumnCount; ++column)
        mProductList->setColumnWidth(column, widths[column]);
    mOkBtn = button(QStringLiteral("okbtn"), tr("확인"), this);
    mOkBtn->setDefault(true);
    mCancelBtn = button(QStringLiteral("cancelbtn"), tr("취소"), this);
    mHelpBtn = button(QStringLiteral("helpbtn"), tr("도움말"), this);
    // With Missing::Null, a missing Common/UserBtn key gives the null marker, and the button then
    // shows the user family's word in the interface's language.
    const QString userCaption = mCaptions.read(QStringLiteral("Common"), QStringLiteral("UserBtn"),
                                               CaptionFile::Missing::Null);
    mUserBtn = button(QStringLiteral("userbtn"),
                      userCaption == CaptionFile::missingValue(CaptionFile::Missing::Null)
                          ? shownCatalogueWord(UserFamily) : userCaption,
                      this);
    mRecentBtn = button(QStringLiteral("RecentBtn"), tr("최근 파일"), this);
    mRecentBtn->setToolTip(tr("최근에 연 라벨 파일을 엽니다"));
    mRecentBtn->hide();
    // Only OK is the default button; turning off autoDefault on the others stops a focused button
    // from taking Enter.
    for (QPushButton *b : {mCancelBtn, mHelpBtn, mUserBtn, mRecentBtn})
        b->setAutoDefault(false);
}

void TNewJobFrm::layOut()
{
    auto *paperGroup = new QGroupBox(tr("제품분류"), this);
    auto *paperLayout = new QVBoxLayout(paperGroup);
    paperLayout->addWidget(mPaperTypeBox);
    paperLayout->addWidget(mLabelTypeBox);
    auto *countGroup = new QGroupBox(tr("제품칸수"), this);
    auto *countLayout = new QHBoxLayout(countGroup);
    countLayout->addWidget(mSearchKeyword);
    countLayout->addWidget(mSearchBtn);
    auto *left = new QVBoxLayout;
    left->addWidget(paperGroup, 1);
    left->addWidget(countGroup);
    left->addWidget(mSearchGroup);

    auto *previewGroup = new QGroupBox(tr("미리보기"), this);
    auto *previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->addWidget(mPreview, 0, Qt::AlignCenter);
    previewLayout->addWidget(mProblem);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {mOkBtn, mCancelBtn, mHelpBtn, mUserBtn, mRecentBtn})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(previewGroup);
    top->addStretch();
    top->addLayout(buttons);
    auto *listGroup = new QGroupBox(tr("제품리스트"), this);
    auto *listLayout = new QVBoxLayout(listGroup);
    listLayout->addWidget(mProductList);
    auto *right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(listGroup, 1);

    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right, 1);
    resize(900, 600);
}

void TNewJobFrm::connectControls()
{
    // Programmatic fills block these two signals, so only the user's choices reach the handlers.
    connect(mPaperTypeBox, &QComboBox::currentIndexChanged, this,
            &TNewJobFrm::PaperTypeBoxChange);
    connect(mLabelTypeBox, &QListWidget::currentRowChanged, this,
            &TNewJobFrm::LabelTypeBoxClick);
    connect(mSearchBtn, &QPushButton::clicked, this, &TNewJobFrm::SearchBtnClick);
    // textEdited fires only for user edits, not for setText, so replacing the text below does not
    // run this handler again.
    connect(mSearchKeyword, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Pasted text: keep its digits only.
        QString digits;
        for (QChar c : text) {
            if (c >= u'0' && c <= u'9')
                digits.append(c);
        }
        // For example, pasting "12a" leaves "12" and shows the digits-only message.
        if (digits != text) {
            mSearchKeyword->setText(digits);
            mServices.showMessage(this, digitsOnly());
        }
    });
    // A change in the search group runs a Search while the group has criteria; otherwise the list
    // falls back to the current family.
    connect(mSearchGroup, &ProductSearchGroup::changed, this, [this] {
        runQuery(mSearchGroup->isActive() ? Mode::Search : Mode::Family);
    });
    // Family queries always use the chosen paper (see currentQuery), so the all-papers box only
    // reruns LabelCount and Search lists.
    connect(mSearchGroup, &ProductSearchGroup::allPapersChanged, this, [this] {
        if (mMode != Mode::Family)
            runQuery(mMode);
    });
    // Moving the current row loads that product into the preview; the selection model exists
    // because createControls already set the model.
    connect(mProductList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TNewJobFrm::ProductListClick);
    // Double-click and OK accept only while a sheet is loaded, which matches OK's enabled state.
    connect(mProductList, &QTableView::doubleClicked, this, [this] {
        if (mSheet)
            accept();
    });
    connect(mOkBtn, &QPushButton::clicked, this, [this] {
        if (mSheet)
            accept();
    });
    connect(mCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(mHelpBtn, &QPushButton::clicked, this, &TNewJobFrm::helpbtnClick);
    connect(mUserBtn, &QPushButton::clicked, this, &TNewJobFrm::userbtnClick);
}

// The one message for non-digit input, whether typed, pasted or searched.
QString TNewJobFrm::digitsOnly()
{
    return tr("숫자만 입력 가능합니다.");
}

// The lists show the catalogue's words in the interface's language and keep the stored word
// (what the catalogue is asked for) as the item's data.
QString TNewJobFrm::currentPaper() const
{
    // The item data is the catalogue's stored word, which is what queries ask for; the shown text
    // may be translated.
    return mPaperTypeBox->currentData().toString();
}

QString TNewJobFrm::currentFamily() const
{
    const QListWidgetItem *item = mLabelTypeBox->currentItem();
    // Empty when no family row is current, for example when the list is empty.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// findData returns -1 when wanted is not among the kinds, which leaves no paper chosen and
// currentPaper empty.
void TNewJobFrm::fillPaperKinds(const QString &wanted)
{
    const QSignalBlocker blocker(mPaperTypeBox);
    mPaperTypeBox->clear();
    for (const QString &kind : mCatalogue.paperKinds())
        mPaperTypeBox->addItem(shownCatalogueWord(kind), kind);
    mPaperTypeBox->setCurrentIndex(mPaperTypeBox->findData(wanted));
}

// Families depend on the current paper, so this runs after fillPaperKinds. Row 0 becomes current,
// or -1 for an empty list, without LabelTypeBoxClick firing.
void TNewJobFrm::fillFamilies()
{
    const QSignalBlocker blocker(mLabelTypeBox);
    mLabelTypeBox->clear();
    for (const QString &family : newJobFamilies(mCatalogue, mStoredCaptions, currentPaper())) {
        auto *item = new QListWidgetItem(shownCatalogueWord(family), mLabelTypeBox);
        item->setData(Qt::UserRole, family);
    }
    mLabelTypeBox->setCurrentRow(mLabelTypeBox->count() > 0 ? 0 : -1);
}

void TNewJobFrm::PaperTypeBoxChange()
{
    fillFamilies();
    // A running Search keeps its criteria across a paper change; a LabelCount list turns back into
    // the family list.
    runQuery(mMode == Mode::Search ? Mode::Search : Mode::Family);
}

void TNewJobFrm::LabelTypeBoxClick()
{
    // Choosing a family asks for that family: the finer search gives way.
    mSearchGroup->clearFields();
    runQuery(Mode::Family);
}

void TNewJobFrm::SearchBtnClick()
{
    const QString text = mSearchKeyword->text().trimmed();
    if (text.isEmpty()) {
        mServices.showMessage(this, tr("찾고자 하는 라벨의 칸수를 입력하십시오."));
        return;
    }
    // mCount is overwritten even when parsing fails. In that case the message is shown and the
    // current list stays, and the empty value is what a later LabelCount query would read.
    mCount = parseLabelCount(text);
    if (!mCount) {
        mServices.showMessage(this, digitsOnly());
        return;
    }
    runQuery(Mode::LabelCount);
}

ProductQuery TNewJobFrm::currentQuery() const
{
    // With all papers ticked, LabelCount and Search queries carry an empty paper and so ignore the
    // paper kind.
    const QString paper = mSearchGroup->allPapers() ? QString() : currentPaper();
    switch (mMode) {
    case Mode::Family:
        return ProductQuery::ofFamily(currentFamily(), currentPaper());
    case Mode::LabelCount:
        // SearchBtnClick runs LabelCount only after storing a parsed count, so the 0 fallback
        // covers an empty value only.
        return ProductQuery::ofLabelCount(mCount.value_or(0), paper);
    case Mode::Search:
        break;
    }
    // In Search mode the query starts with the paper, or none, and the search group adds its own
    // criteria.
    ProductQuery query;
    query.paper = paper;
    mSearchGroup->applyTo(query);
    return query;
}

// Every refill comes through here. The remembered mode is what later paper and all-papers changes
// rerun, and the first row is loaded at the end.
void TNewJobFrm::runQuery(Mode mode)
{
    mMode = mode;
    mModel.setQuery(currentQuery());
    // Vendors' codes ("Brother DK-1201", "감열 롤 2.25x1.25 in") are longer than ours: the code
    // column widens to show them on one line, and never narrows below its own width.
    mProductList->resizeColumnToContents(ProductListModel::CodeColumn);
    // For example, contents measuring 70 pixels give 90, and contents measuring 160 keep 160.
    mProductList->setColumnWidth(
        ProductListModel::CodeColumn,
        std::max(CodeColumnWidth, mProductList->columnWidth(ProductListModel::CodeColumn)));
    selectFirstRow();
}

void TNewJobFrm::selectFirstRow()
{
    // After a refill the first row is always loaded afresh.
    mLoadedIndex = -1;
    // An empty list clears the sheet and the preview and disables OK, without a message.
    if (mModel.rowCount() == 0) {
        showNoProduct({});
        return;
    }
    // Because mLoadedIndex is -1, a row change here loads row 0 through the selection signal, and
    // the explicit call below then finds it already loaded. When the current index did not change,
    // the explicit call does the loading itself.
    mProductList->setCurrentIndex(mModel.index(0, 0));
    mProductList->scrollToTop();
    ProductListClick();
}

void TNewJobFrm::ProductListClick()
{
    // Maps the view row, which may be sorted, back to a catalogue index; negative when no row is
    // current.
    const int index = mModel.catalogueIndex(mProductList->currentIndex().row());
    if (index < 0) {
        showNoProduct({});
        return;
    }
    // Reselecting the loaded product does nothing, so repeated signals do not read it again.
    if (index != mLoadedIndex)
        loadProduct(index);
}

void TNewJobFrm::loadProduct(int catalogueIndex)
{
    const CatalogueRecord record = mCatalogue.record(catalogueIndex);
    // Every product is read into a fresh sheet, so nothing of the previous one stays behind.
    Result<TZR_LabelSize> sheet =
        PaperCatalogue::labelSize(record, fileLabelName(mStoredCaptions), true);
    // A product whose size cannot be read is still recorded as loaded, so clicking it again does
    // not repeat the failure; OK stays disabled because mSheet is empty.
    if (!sheet) {
        showNoProduct(tr("이 제품의 규격을 읽을 수 없습니다: %1")
                          .arg(sheet.error().message));
        mLoadedIndex = catalogueIndex;
        return;
    }
    // If the outline fails to load, the sheet is still shown with an empty outline rather than the
    // product being refused.
    Result<InnerCutOutline> outline
        = loadInnerCutOutline(mStoredCaptions, sheet.value().labelCode());
    const QString shape = mCatalogue.text(catalogueIndex, CatalogueField::Shape);
    mPreview->showSheet(SheetPreview::of(sheet.value(), shape,
                                         outline ? outline.value() : InnerCutOutline{}));
    mProblem->clear();
    // mSheet and mLoadedIndex together form the choice that labelSize, chosenRecord and OK depend
    // on.
    mSheet = sheet.value();
    mLoadedIndex = catalogueIndex;
    mOkBtn->setEnabled(true);
}

// Called with an empty reason when nothing is listed or current, and with a message when a
// product's size cannot be read.
void TNewJobFrm::showNoProduct(const QString &why)
{
    mSheet.reset();
    mLoadedIndex = -1;
    mPreview->clear();
    mProblem->setText(why);
    mOkBtn->setEnabled(false);
}

std::optional<TZR_LabelSize> TNewJobFrm::labelSize() const
{
    return mSheet;
}

std::optional<CatalogueRecord> TNewJobFrm::chosenRecord() const
{
    // A product that failed to read has a loaded index but no sheet, so it yields no record.
    if (!mSheet)
        return std::nullopt;
    return mCatalogue.record(mLoadedIndex);
}

bool TNewJobFrm::selectCode(const QString &code)
{
    // An unknown code, or a product missing from the current rows, gives a negative row and
    // changes nothing. Setting the current index loads the product through ProductListClick.
    const int row = mModel.rowOfCatalogueIndex(mCatalogue.indexOfCode(code));
    if (row < 0)
        return false;
    mProductList->setCurrentIndex(mModel.index(row, 0));
    mProductList->scrollTo(mModel.index(row, 0));
    return true;
}

bool TNewJobFrm::chooseProduct(const QString &code)
{
    const int index = mCatalogue.indexOfCode(code);
    if (index < 0)
        return false;
    showChosenProduct(mCatalogue.text(index, CatalogueField::Product),
                      mCatalogue.text(index, CatalogueField::Paper), index);
    // The product counts as chosen once it is the loaded index. showChosenProduct reaches it
    // through its family or, failing that, by its code on all paper kinds.
    return mLoadedIndex == index;
}

// As the other help buttons: the document the caption file names when it is installed, else
// the user guide at its section on new label jobs.
void TNewJobFrm::helpbtnClick()
{
    const QUrl url = helpDocumentUrl(mCaptions, mHelpFolder, QStringLiteral("HelpPath"),
                                     QStringLiteral("newjob"));
    // An invalid URL means no help document was found, so the message names the guide's index file
    // under the help folder.
    if (!url.isValid()) {
        const QString index = QDir(mHelpFolder).absoluteFilePath(QStringLiteral("help/index.html"));
        mServices.showMessage(this,
                              tr("%1 파일을 찾을 수 없습니다.").arg(QDir::toNativeSeparators(index)));
        return;
    }
    if (!mServices.openDocument(url))
        mServices.showMessage(
            this, tr("%1 파일을 열 수 없습니다.").arg(QDir::toNativeSeparators(url.toLocalFile())));
}

void TNewJobFrm::userbtnClick()
{
    // The form works on the same catalogue and writes added products to the user catalogue file.
    TNewModifyFrm form(mCatalogue, mCaptions, mUserCataloguePath, mServices, this);
    form.setWindowTitle(mCaptions.read(QStringLiteral("NewModify"), QStringLiteral("Caption")));
    form.setConfirmCaption(mCaptions.read(QStringLiteral("Common"), QStringLiteral("AddBtn")));
    // New products start in the user family, using the catalogue's stored word rather than the
    // translated one.
    form.selectFamily(UserFamily);
    // A cancelled form, or one that added nothing (addedIndex below zero), leaves this dialog as
    // it was.
    if (!mServices.execDialog(form) || form.addedIndex() < 0)
        return;
    // The new product is shown and chosen at once, rather than waiting for its family to be
    // listed again.
    const int index = form.addedIndex();
    // The catalogue is given to the model again, so the model sees the appended product before it
    // is looked for.
    mModel.setCatalogue(mCatalogue);
    showChosenProduct(mCatalogue.text(index, CatalogueField::Product),
                      mCatalogue.text(index, CatalogueField::Paper), index);
}

void TNewJobFrm::showChosenProduct(const QString &family, const QString &paper,
                                   int catalogueIndex)
{
    // The paper kind comes first, then the families of that paper, then the family row, so the
    // family query can list the product.
    fillPaperKinds(paper);
    fillFamilies();
    for (int row = 0; row < mLabelTypeBox->count(); ++row) {
        if (mLabelTypeBox->item(row)->data(Qt::UserRole).toString() == family) {
            // Blocked so that LabelTypeBoxClick does not run its own query before the search
            // fields are cleared.
            const QSignalBlocker blocker(mLabelTypeBox);
            mLabelTypeBox->setCurrentRow(row);
            break;
        }
    }
    mSearchGroup->clearFields();
    runQuery(Mode::Family);
    if (selectCode(mCatalogue.text(catalogueIndex, CatalogueField::Code)))
        return;
    // Not under its family here: find it by its code on every paper kind.
    mSearchGroup->allPapersBox()->setChecked(true);
    mSearchGroup->textEdit()->setText(mCatalogue.text(catalogueIndex, CatalogueField::Code));
    selectCode(mCatalogue.text(catalogueIndex, CatalogueField::Code));
}

bool TNewJobFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are filtered; other events take QDialog's usual path.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == mSearchKeyword)
        return keyInSearchKeyword(key);
    // Enter in a search field searches as typed and never confirms the dialog.
    return isEnter(key);
}

bool TNewJobFrm::keyInSearchKeyword(QKeyEvent *key)
{
    if (isEnter(key)) {
        SearchBtnClick();
        return true;
    }
    const QString text = key->text();
    // Keys without printable text, such as arrows, Backspace and shortcuts, pass to the field
    // unchanged.
    if (text.isEmpty() || !text.front().isPrint())
        return false; // movement, deletion and shortcuts
    // countSearchKey judges each printable character: a refused one is reported and dropped, any
    // other goes into the field.
    if (countSearchKey(text.front()) == CountKey::Refuse) {
        mServices.showMessage(this, digitsOnly());
        return true;
    }
    return false;
}

} // namespace quill

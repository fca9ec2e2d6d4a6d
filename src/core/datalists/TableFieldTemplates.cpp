// The field templates of the create-table window and their field definitions.
#include "TableFieldTemplates.h"

#include "CaptionFile.h"

#include <QCoreApplication>

namespace quill {

QString textTypeWord()
{
    return QStringLiteral("문자열"); // the type word of the file and of definitions: not translated
}

FieldDefinition FieldDefinition::parse(const QString &definition)
{
    const QStringList parts = definition.split(u';');
    FieldDefinition field;
    field.name = parts.value(0);
    field.typeWord = parts.value(1).trimmed();
    bool ok = false;
    const int size = parts.value(2).trimmed().toInt(&ok);
    field.size = ok && size > 0 ? size : DefaultSize;
    return field;
}

QString FieldDefinition::format() const
{
    const QString type = typeWord.isEmpty() ? textTypeWord() : typeWord;
    return name + u';' + type + u';' + QString::number(size);
}

QString fieldSizeProblem(int size)
{
    if (size < FieldDefinition::MinSize || size > FieldDefinition::MaxSize)
        return QCoreApplication::translate("TableFieldTemplates",
                                           "필드크기는 %1에서 %2 사이로 입력 하십시오.")
            .arg(FieldDefinition::MinSize)
            .arg(FieldDefinition::MaxSize);
    return {};
}

QString textFieldDefinition(const QString &name, int size)
{
    return FieldDefinition {name, textTypeWord(), size}.format();
}

namespace {

// The items of a section: ItemCount entries Item1..ItemN. Missing items are left out rather
// than read as "0", which would show as a field called 0.
QStringList readItems(const CaptionFile &file, const QString &section)
{
    const int count = file.read(section, QStringLiteral("ItemCount")).trimmed().toInt();
    QStringList items;
    for (int i = 1; i <= count; ++i) {
        const QString key = QStringLiteral("Item") + QString::number(i);
        if (!file.contains(section, key))
            continue;
        const QString value = file.read(section, key);
        if (!value.trimmed().isEmpty())
            items.append(value);
    }
    return items;
}

// The program's templates are shown in the user's language (translations, context
// "TableField"): a template's name, and the field names a new list gets from it. The file stays
// as written: its sections are looked up by the Korean names and the type word stays.
QString shownName(const QString &name)
{
    return QCoreApplication::translate("TableField", name.toUtf8().constData());
}

QString shownDefinition(const QString &definition)
{
    const qsizetype end = definition.indexOf(u';');
    const QString name = definition.left(end);
    return shownName(name) + (end < 0 ? QString() : definition.mid(end));
}

QStringList shownDefinitions(const QStringList &definitions)
{
    QStringList shown;
    for (const QString &definition : definitions)
        shown.append(shownDefinition(definition));
    return shown;
}

} // namespace

TableFieldTemplates::TableFieldTemplates(const CaptionFile &file)
{
    for (const QString &section : readItems(file, QStringLiteral("TableName"))) {
        const QString name = shownName(section);
        mNames.append(name);
        mFields.insert(name, shownDefinitions(readItems(file, section)));
    }
    mAddressBlock = shownDefinitions(readItems(file, QStringLiteral("DefaultAddr")));
}

TableFieldTemplates TableFieldTemplates::load(const QString &path)
{
    return TableFieldTemplates(CaptionFile(path));
}

QStringList TableFieldTemplates::fields(const QString &templateName) const
{
    return mFields.value(templateName);
}

QStringList TableFieldTemplates::fields(int templateIndex) const
{
    return fields(mNames.value(templateIndex));
}

} // namespace quill

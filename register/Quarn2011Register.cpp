#include "register/Quarn2011Register.h"

#include "platform/registry/PropertyBag.h"
#include "register/Qorn2011RegisterResources.h"

#include <QImageReader>
#include <QLabel>
#include <QResizeEvent>

#include <variant>

namespace {

constexpr char kDefaultFileFilter[] =
    "All Files|*.*|Access Files (*.mdb)|*.mdb|CSV FIles (*.csv)|*.csv|dBase Files (*.dbf)|*.dbf|"
    "Excel Files (*.xls)|*.xls|Graphic Files|*.gif; *.jpeg; *.jpg; *.bmp; *.ico|"
    "HTML Files|*.html; *.htm; *.shtml; *.chm|PDF Files (*.pdf)|*.pdf|"
    "Text Files (*.txt)|*.txt|Word Documents (*.doc)|*.doc";

// The picture box's size: the control always takes it.
constexpr QSize kPictureSize(16, 15);

// A PNG picture of the library's resources. Read as PNG without a guess: the
// image reader otherwise loads every format plug-in to ask whether it knows
// the picture's contents, milliseconds of the start of every program of the
// register control.
QPixmap resourcePicture(const char* path)
{
    QImageReader reader(QString::fromLatin1(path), QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

// A persisted property: its bag name, its field and its default as the bag
// gets it. The Icon has no default: a bag without one leaves no icon.
struct Quarn2011Register::PersistedProperty {
    using Field = std::variant<QString Quarn2011Register::*, float Quarn2011Register::*,
                               bool Quarn2011Register::*, QPixmap Quarn2011Register::*>;
    const char* name;
    Field field;
    const char* defaultText;

    // The default as the bag gets it: a text for texts and numbers, a
    // Boolean for Booleans, nothing for the picture.
    QVariant defaultValue() const
    {
        if (std::holds_alternative<bool Quarn2011Register::*>(field)) {
            return QVariant(false);
        }
        return defaultText ? QVariant(QString::fromLatin1(defaultText)) : QVariant();
    }
};

Quarn2011Register::Quarn2011Register(QWidget* parent) : QWidget(parent)
{
    picRegister = new QLabel(this);
    picRegister->setObjectName(QStringLiteral("picRegister"));
    picRegister->setPixmap(resourcePicture(Qorn2011RegisterResources::PictureRegister));
    picRegister->setFixedSize(kPictureSize);
    UserControl_Initialize();
    UserControl_Resize();
}

Quarn2011Register::~Quarn2011Register() = default;

void Quarn2011Register::UserControl_Initialize()
{
    m_RegisterDefaultFileFilter = QString::fromLatin1(kDefaultFileFilter);
}

void Quarn2011Register::UserControl_InitProperties()
{
    for (const PersistedProperty& row : persistedProperties()) {
        std::visit(
            [&](auto member) {
                using Member = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<Member, QString>) {
                    this->*member = QString::fromLatin1(row.defaultText);
                } else if constexpr (std::is_same_v<Member, float>) {
                    this->*member = QString::fromLatin1(row.defaultText).toFloat();
                } else if constexpr (std::is_same_v<Member, bool>) {
                    this->*member = false;
                } else {
                    // A new control shows the about box's icon, set as the host would.
                    setIcon(resourcePicture(Qorn2011RegisterResources::AboutIcon));
                }
            },
            row.field);
    }
    m_FTPSessionState.clearHandlesAndLogin();
}

void Quarn2011Register::UserControl_ReadProperties(platform::PropertyBag& PropBag)
{
    // A value that does not convert leaves its field as it was.
    for (const PersistedProperty& row : persistedProperties()) {
        const QVariant value =
            PropBag.ReadProperty(QString::fromLatin1(row.name), row.defaultValue());
        std::visit(
            [&](auto member) {
                using Member = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<Member, QString>) {
                    if (value.canConvert<QString>() && value.typeId() != QMetaType::QPixmap) {
                        this->*member = value.toString();
                    }
                } else if constexpr (std::is_same_v<Member, float>) {
                    bool ok = false;
                    const float number = value.toFloat(&ok);
                    if (ok) {
                        this->*member = number;
                    }
                } else if constexpr (std::is_same_v<Member, bool>) {
                    if (value.typeId() == QMetaType::Bool || value.canConvert<bool>()) {
                        this->*member = value.toBool();
                    }
                } else if (!value.isValid()) {
                    this->*member = QPixmap();
                } else if (value.typeId() == QMetaType::QPixmap) {
                    this->*member = value.value<QPixmap>();
                }
            },
            row.field);
    }
}

void Quarn2011Register::UserControl_WriteProperties(platform::PropertyBag& PropBag)
{
    for (const PersistedProperty& row : persistedProperties()) {
        const QVariant value = std::visit(
            [&](auto member) {
                using Member = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<Member, QPixmap>) {
                    const QPixmap& picture = this->*member;
                    return picture.isNull() ? QVariant() : QVariant(picture);
                } else {
                    return QVariant(this->*member);
                }
            },
            row.field);
        PropBag.WriteProperty(QString::fromLatin1(row.name), value, row.defaultValue());
    }
}

void Quarn2011Register::UserControl_Resize()
{
    picRegister->move(0, 0);
    // Fixed, so that a host's layout cannot stretch it either.
    setFixedSize(picRegister->size());
}

void Quarn2011Register::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->size() != picRegister->size()) {
        UserControl_Resize();
    }
}

void Quarn2011Register::announce(const char* name)
{
    emit propertyChanged(QString::fromLatin1(name));
}

void Quarn2011Register::setDirectoryRun(const QString& value)
{
    m_DirectoryRun = value;
    announce("DirectoryRun");
}

void Quarn2011Register::setFormSizeRatio(float value)
{
    m_FormSizeRatio = value;
    announce("FormSizeRatio");
}

void Quarn2011Register::setIcon(const QPixmap& value)
{
    m_Icon = value;
    announce("Icon");
}

void Quarn2011Register::setProgramAuthor(const QString& value)
{
    m_ProgramAuthor = value;
    announce("ProgramAuthor");
}

void Quarn2011Register::setProgramCompany(const QString& value)
{
    m_ProgramCompany = value;
    announce("ProgramCompany");
}

void Quarn2011Register::setProgramName(const QString& value)
{
    m_ProgramName = value;
    announce("ProgramName");
}

void Quarn2011Register::setReadWriteIncrement(qint32 value)
{
    m_ReadWriteIncrement = value;
    announce("ReadWriteIncrement");
}

// In bag order, for reading and writing alike.
std::span<const Quarn2011Register::PersistedProperty> Quarn2011Register::persistedProperties()
{
    using R = Quarn2011Register;
    static const PersistedProperty rows[] = {
        {"DirectoryRun", &R::m_DirectoryRun, ""},
        {"FormSizeRatio", &R::m_FormSizeRatio, "0.75"},
        {"Icon", &R::m_Icon, nullptr},
        {"ProgramAuthor", &R::m_ProgramAuthor, ""},
        {"ProgramCompany", &R::m_ProgramCompany, ""},
        {"ProgramName", &R::m_ProgramName, "Quarn"},
        {"RegistryApp", &R::m_RegistryApp, ""},
        {"RegistryBackupFile", &R::m_RegistryBackupFile, ""},
        {"RegistryBackupLoad", &R::m_RegistryBackupLoad, "False"},
    };
    return rows;
}

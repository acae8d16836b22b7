#include "settings/preferences.h"

#include <QRegularExpression>
#include <QSettings>

namespace qv::settings::preferences {

namespace {

QSettings store()
{
    return QSettings(QSettings::UserScope, QStringLiteral("qvconfig"), QStringLiteral("qvconfig"));
}

const QString kVerify = QStringLiteral("download/verify");
const QString kBackup = QStringLiteral("download/backup");
const QString kTeamRegister = QStringLiteral("register/team");
const QString kTechnician = QStringLiteral("register/technician");
const QString kLanguage = QStringLiteral("interface/language");

} // namespace

bool verifyAfterDownload()
{
    return store().value(kVerify, false).toBool();
}

void setVerifyAfterDownload(bool verify)
{
    store().setValue(kVerify, verify);
}

bool backupBeforeDownload()
{
    return store().value(kBackup, false).toBool();
}

void setBackupBeforeDownload(bool backup)
{
    store().setValue(kBackup, backup);
}

QString teamRegister()
{
    return store().value(kTeamRegister).toString();
}

bool setTeamRegister(const QString &connection)
{
    // A password keyword, or one in a URI's user part (postgresql://user:secret@host).
    static const QRegularExpression password(
        QStringLiteral("(^|[\\s?&])password\\s*=|://[^/@]*:[^/@]*@"),
        QRegularExpression::CaseInsensitiveOption);
    if (password.match(connection).hasMatch())
        return false;
    if (connection.trimmed().isEmpty())
        store().remove(kTeamRegister);
    else
        store().setValue(kTeamRegister, connection.trimmed());
    return true;
}

QString technician()
{
    return store().value(kTechnician).toString();
}

void setTechnician(const QString &name)
{
    store().setValue(kTechnician, name.trimmed());
}

bool technicianAsked()
{
    return store().contains(kTechnician);
}

QString language()
{
    return store().value(kLanguage).toString();
}

void setLanguage(const QString &code)
{
    store().setValue(kLanguage, code);
}

} // namespace qv::settings::preferences

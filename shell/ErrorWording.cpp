#include "ErrorWording.h"

#include "EntryGuard.h"
#include "StoreFile.h"

#include <cerrno>
#include <system_error>

namespace {

// The system's reason for a refused write, as a parent would say it.
QString writeRefusalReason(std::error_code reason)
{
    if (reason == std::errc::is_a_directory)
        return QStringLiteral("那里有一个同名的文件夹");
    if (reason == std::errc::no_such_file_or_directory || reason == std::errc::not_a_directory)
        return QStringLiteral("找不到它所在的文件夹");
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted)
        return QStringLiteral("没有写入的权限");
    if (reason == std::errc::read_only_file_system)
        return QStringLiteral("磁盘是只读的");
    if (reason == std::errc::no_space_on_device || reason == std::errc::file_too_large
        || reason == std::error_condition(EDQUOT, std::generic_category()))
        return QStringLiteral("磁盘空间不够");
    return QStringLiteral("系统不允许写入");
}

} // namespace

QString saveFailedText(const QString &file, const QString &reason)
{
    return QStringLiteral("无法保存到 %1：%2。").arg(file, reason);
}

QString storeErrorText(const TStoreError &error)
{
    const QString file = QString::fromStdString(error.file().string());
    if (error.kind() == TStoreError::TKind::Unreadable && !error.reason())
        return saveFailedText(file, QStringLiteral("读不出原来的内容"));
    return saveFailedText(file, writeRefusalReason(error.reason()));
}

QString errorBoxText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const TStoreWriteRefused &) {
        return {};
    } catch (const TStoreError &refused) {
        qWarning("%s", refused.what());
        return storeErrorText(refused);
    } catch (...) {
        qWarning("%s", qPrintable(exceptionText(std::current_exception())));
        return QStringLiteral("程序出了点问题，刚才的操作没有完成。游戏可以接着玩。");
    }
}

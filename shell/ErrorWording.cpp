/*
 * Turns failures into one line for the error box. A store error's system reason is sorted into a
 * few plain causes, and errorBoxText rethrows a caught exception to pick its wording by type.
 */
#include "ErrorWording.h"

#include "EntryGuard.h"
#include "StoreFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <system_error>

namespace {

struct TWords {
    Q_DECLARE_TR_FUNCTIONS(ErrorWording)
};

// The system's reason for a refused write, as a parent would say it.
QString writeRefusalReason(std::error_code reason)
{
    // Comparing an error_code with an errc goes through its category's equivalence, so codes in
    // the system category match too.
    if (reason == std::errc::is_a_directory)
        return TWords::tr("那里有一个同名的文件夹");
    if (reason == std::errc::no_such_file_or_directory || reason == std::errc::not_a_directory)
        return TWords::tr("找不到它所在的文件夹");
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted)
        return TWords::tr("没有写入的权限");
    if (reason == std::errc::read_only_file_system)
        return TWords::tr("磁盘是只读的");
    // EDQUOT (over quota) has no errc name, so it is compared as a generic condition; a parent
    // reads it as a full disk.
    if (reason == std::errc::no_space_on_device || reason == std::errc::file_too_large
        || reason == std::error_condition(EDQUOT, std::generic_category()))
        return TWords::tr("磁盘空间不够");
    return TWords::tr("系统不允许写入");
}

} // namespace

QString saveFailedText(const QString &file, const QString &reason)
{
    return TWords::tr("无法保存到 %1：%2。").arg(file, reason);
}

QString storeUnreadableText(const QString &file)
{
    return TWords::tr("无法读取记录文件 %1，这次练习的成绩不会保存。").arg(file);
}

QString storeErrorText(const TStoreError &error)
{
    const QString file = QString::fromStdString(error.file().string());
    // An Unreadable error without a system reason gets its own wording; with one, it is worded
    // like a refused write.
    if (error.kind() == TStoreError::TKind::Unreadable && !error.reason())
        return saveFailedText(file, TWords::tr("读不出原来的内容"));
    return saveFailedText(file, writeRefusalReason(error.reason()));
}

QString errorBoxText(std::exception_ptr error)
{
    // Rethrowing is how the type held by an exception_ptr is tested. Handlers are tried in order,
    // so a TStoreWriteRefused gets the empty text even where TStoreError would also match it.
    try {
        std::rethrow_exception(error);
    } catch (const TStoreWriteRefused &) {
        return {};
    } catch (const TStoreError &refused) {
        qWarning("%s", refused.what());
        return storeErrorText(refused);
    } catch (...) {
        qWarning("%s", qPrintable(exceptionText(std::current_exception())));
        return TWords::tr("程序出了点问题，刚才的操作没有完成。游戏可以接着玩。");
    }
}

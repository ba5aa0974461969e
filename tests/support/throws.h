#pragma once

#include <QString>

#include <exception>

// What a call threw, for comparing with the exact text the user will see:
// the message of an E, or a description of what happened instead.
template <typename E, typename F>
QString thrownmessage(F &&call)
{
    try {
        call();
    } catch (const E &e) {
        return QString::fromStdString(e.what());
    } catch (const std::exception &e) {
        return QStringLiteral("<another exception: %1>").arg(QString::fromStdString(e.what()));
    }
    return QStringLiteral("<nothing thrown>");
}

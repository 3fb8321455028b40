// A one-file HTTP server on 127.0.0.1 for the tests of the version check:
// every request gets the same status and body, after a delay, and the
// request lines are kept.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Works from the event loop of its thread: a test must keep events running, as QTest::qWait does,
// for a request to be read and answered.
class HttpStub : public QObject {
public:
    HttpStub()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                serve(socket);
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    int status = 200;
    QByteArray body;
    int delayMs = 0;
    QStringList requests; // "GET /path?query HTTP/1.1"
    QList<QByteArray> requestBodies;

private:
    void serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            received.remove(socket);
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray& in = received[socket];
            in += socket->readAll();
            // The head may arrive in pieces, so bytes gather per socket until the blank line; a
            // request line alone gives -1 and waits for more.
            const qsizetype end = in.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            requests.append(QString::fromLatin1(in.left(in.indexOf("\r\n"))));
            requestBodies.append(in.mid(end + 4));
            in.clear();
            const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " Whatever\r\nContent-Length: "
                                     + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            // The reply is captured by value, so changing body during the delay does not alter it,
            // and the socket as context drops the timer if the socket is deleted first.
            QTimer::singleShot(delayMs, socket, [socket, reply] {
                socket->write(reply);
                socket->disconnectFromHost();
            });
        });
    }

    // Declared before server and so destroyed after it: a socket that closes while the server goes
    // still finds this table.
    QHash<QTcpSocket*, QByteArray> received;
    QTcpServer server;
};

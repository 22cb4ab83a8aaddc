// SPDX-License-Identifier: MIT
// What a screen reader receives through AT-SPI itself, read back over the accessibility bus as a
// screen reader reads it: the main window is a frame named by its title, "Выбор" a push button
// whose press opens the type menu, each type of the combination dialog a check box that says
// whether it is ticked, and a start file that the program cannot take is told in a message box over
// its window. Qt's own accessibility interfaces may say more than its bridge passes on, so these
// are read at the far end: Qt 6.4's bridge passes the checkable state of no object, so the role is
// what tells that an item ticks, nor the has-popup state, which only Qt's own interface of "Выбор"
// can show. The comparison window's traits table is a table with its headers, its cells said in
// words and a disputed trait's cells described as such.

#include "CompareForm.h"
#include "main_form_fixture.h"
#include "typology_tables.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace {

// Values of AT-SPI's roles and states, as at-spi2-core numbers them.
constexpr quint32 RoleAlert = 2;
constexpr quint32 RoleCheckBox = 7;
constexpr quint32 RoleDialog = 16;
constexpr quint32 RoleFrame = 23;
constexpr quint32 RolePushButton = 43;
constexpr quint32 RoleTable = 55;
constexpr int StateChecked = 4;

constexpr int ReplyTimeoutMs = 5000;
constexpr int RegistrationTimeoutMs = 20000;

constexpr char AccessibleInterface[] = "org.a11y.atspi.Accessible";
constexpr char TableInterface[] = "org.a11y.atspi.Table";
constexpr char ActionInterface[] = "org.a11y.atspi.Action";
constexpr char RootPath[] = "/org/a11y/atspi/accessible/root";

// An accessible object on the bus: the connection that serves it and its path there.
struct Reference {
    QString service;
    QDBusObjectPath path;
};

} // namespace

Q_DECLARE_METATYPE(Reference)

QDBusArgument& operator<<(QDBusArgument& argument, const Reference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Reference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

class AtSpiTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    std::optional<QDBusConnection> bus;

    // Asks without blocking: the bridge that answers runs on this thread's event loop.
    QDBusMessage ask(const Reference& object, const QString& interface, const QString& method,
                     const QVariantList& arguments = {}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(object.service, object.path.path(), interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = bus->asyncCall(call, ReplyTimeoutMs);
        const bool answered =
            QTest::qWaitFor([&pending] { return pending.isFinished(); }, ReplyTimeoutMs);
        return answered ? pending.reply() : QDBusMessage();
    }

    QList<Reference> children(const Reference& object) {
        const QDBusMessage reply = ask(object, AccessibleInterface, QStringLiteral("GetChildren"));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return qdbus_cast<QList<Reference>>(reply.arguments().value(0));
    }

    quint32 role(const Reference& object) {
        return ask(object, AccessibleInterface, QStringLiteral("GetRole"))
            .arguments()
            .value(0)
            .toUInt();
    }

    QString property(const Reference& object, const QString& property) {
        const QDBusMessage reply =
            ask(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {QString(AccessibleInterface), property});
        return qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant().toString();
    }

    QString name(const Reference& object) { return property(object, QStringLiteral("Name")); }

    // What a table's method gives for `arguments`: a cell or a header.
    std::optional<Reference> tablePart(const Reference& table, const QString& method,
                                       const QVariantList& arguments) {
        const QDBusMessage reply = ask(table, TableInterface, method, arguments);
        if (reply.type() != QDBusMessage::ReplyMessage)
            return std::nullopt;
        return qdbus_cast<Reference>(reply.arguments().value(0));
    }

    bool hasState(const Reference& object, int state) {
        const QDBusMessage reply = ask(object, AccessibleInterface, QStringLiteral("GetState"));
        const auto words = qdbus_cast<QList<quint32>>(reply.arguments().value(0));
        const int word = state / 32;
        return word < words.size() && (words[word] >> (state % 32)) & 1;
    }

    qint64 processOf(const QString& service) {
        const Reference daemon{QStringLiteral("org.freedesktop.DBus"),
                               QDBusObjectPath("/org/freedesktop/DBus")};
        return ask(daemon, QStringLiteral("org.freedesktop.DBus"),
                   QStringLiteral("GetConnectionUnixProcessID"), {service})
            .arguments()
            .value(0)
            .toLongLong();
    }

    // A program, this one unless named by its process, as the registry lists it to screen
    // readers once its bridge has registered.
    std::optional<Reference> application(qint64 process = QCoreApplication::applicationPid()) {
        const Reference registry{QStringLiteral("org.a11y.atspi.Registry"),
                                 QDBusObjectPath(RootPath)};
        std::optional<Reference> found;
        const bool registered = QTest::qWaitFor(
            [&] {
                for (const Reference& listed : children(registry))
                    if (processOf(listed.service) == process)
                        found = listed;
                return found.has_value();
            },
            RegistrationTimeoutMs);
        return registered ? found : std::nullopt;
    }

    // The first object below `object`, depth first, that `matches`.
    std::optional<Reference> findBelow(const Reference& object,
                                       const std::function<bool(const Reference&)>& matches) {
        for (const Reference& child : children(object)) {
            if (matches(child))
                return child;
            if (std::optional<Reference> below = findBelow(child, matches))
                return below;
        }
        return std::nullopt;
    }

    // A window of this program, as a screen reader finds it by its title.
    std::optional<Reference> window(const QString& title) {
        std::optional<Reference> app = application();
        if (!app)
            return std::nullopt;
        for (const Reference& child : children(*app))
            if (name(child) == title)
                return child;
        return std::nullopt;
    }

private slots:
    void initTestCase() {
        qDBusRegisterMetaType<Reference>();
        qDBusRegisterMetaType<QList<Reference>>();
        const QDBusMessage address =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        QCOMPARE(address.type(), QDBusMessage::ReplyMessage);
        bus = QDBusConnection::connectToBus(address.arguments().value(0).toString(),
                                            QStringLiteral("screen reader"));
        QVERIFY2(bus->isConnected(), qPrintable(bus->lastError().message()));
    }

    void init() { openWindow(); }

    void cleanup() { closeWindow(); }

    void mainWindowIsAFrameNamedByItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("at start") << QString();
        QTest::newRow("with a file open") << QStringLiteral("Тарвель — anna.tarvel");
    }
    void mainWindowIsAFrameNamedByItsTitle() {
        QFETCH(QString, title);
        if (!title.isEmpty())
            form->setWindowTitle(title);
        const std::optional<Reference> main = window(form->windowTitle());
        QVERIFY2(main, qPrintable(form->windowTitle()));
        QCOMPARE(role(*main), RoleFrame);
    }

    // A screen reader's first action on "Выбор" presses it, and its click opens the type menu.
    void menuButtonIsAPushButtonWhosePressOpensTheMenu() {
        const std::optional<Reference> main = window(form->windowTitle());
        QVERIFY2(main, qPrintable(form->windowTitle()));
        const QString caption = QStringLiteral("Выбор");
        const std::optional<Reference> button =
            findBelow(*main, [&](const Reference& object) { return name(object) == caption; });
        QVERIFY2(button, qPrintable(caption));
        QCOMPARE(role(*button), RolePushButton);
        QCOMPARE(ask(*button, ActionInterface, QStringLiteral("GetName"), {0}).arguments().value(0),
                 QVariant(QStringLiteral("Press")));
        QVERIFY(!menu->isVisible());
        QCOMPARE(
            ask(*button, ActionInterface, QStringLiteral("DoAction"), {0}).arguments().value(0),
            QVariant(true));
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void dialogTypeIsACheckBoxThatSaysWhetherTicked_data() {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("unticked") << false;
        QTest::newRow("ticked") << true;
    }
    void dialogTypeIsACheckBoxThatSaysWhetherTicked() {
        QFETCH(bool, ticked);
        constexpr int Type = 0;
        QListWidget* list = nullptr;
        find(combForm.get(), list, "CombList");
        list->item(Type)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        combForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(combForm.get()));

        const std::optional<Reference> dialog = window(combForm->windowTitle());
        QVERIFY2(dialog, qPrintable(combForm->windowTitle()));
        const QString typeName = QString::fromUtf8(tarvel::TypeNames[Type]);
        const std::optional<Reference> item =
            findBelow(*dialog, [&](const Reference& object) { return name(object) == typeName; });
        QVERIFY2(item, qPrintable(typeName));
        QCOMPARE(role(*item), RoleCheckBox);
        QCOMPARE(hasState(*item, StateChecked), ticked);
    }

    // The program as a file manager starts it with a file that it cannot take: its window opens,
    // and over it a message names the file and the reason in the window's language, while the
    // same line as before goes to standard error.
    void aStartFileThatCannotBeTakenIsToldOverTheWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("contents"); // null: there is no such file
        QTest::addColumn<QString>("told"); // how the message begins: Qt words the system's reasons
        QTest::addColumn<QString>("standardError"); // a line of it
        QTest::newRow("missing, in Russian")
            << "ru"
            << "Тарвель" << QByteArray() << "Не удалось открыть файл «anna.tarvel»:\n"
            << "tarvel: anna.tarvel: No such file or directory";
        QTest::newRow("not a rating, in Russian")
            << "ru"
            << "Тарвель" << QByteArray("3|2|1\n")
            << "Не удалось открыть файл «anna.tarvel»:\nстрока 1: полей: 3, а нужно 15."
            << "tarvel: anna.tarvel: line 1: the number of fields is 3, not 15";
        QTest::newRow("missing, in English")
            << "en"
            << "Tarvel" << QByteArray() << "Could not open the file “anna.tarvel”:\n"
            << "tarvel: anna.tarvel: No such file or directory";
    }
    void aStartFileThatCannotBeTakenIsToldOverTheWindow() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QByteArray, contents);
        QFETCH(QString, told);
        QFETCH(QString, standardError);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!contents.isNull()) {
            QFile file(folder.filePath("anna.tarvel"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config")); // not the user's settings
        environment.insert("LC_ALL", "C.UTF-8"); // standard error in the words below
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        program.start(TARVEL_PATH, {"--language", language, "anna.tarvel"});
        QVERIFY(program.waitForStarted());
        const auto ending = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });

        const std::optional<Reference> app = application(program.processId());
        QVERIFY2(app, "the program never reached the accessibility bus");
        std::optional<Reference> message;
        std::optional<Reference> mainWindow;
        QVERIFY(QTest::qWaitFor(
            [&] {
                mainWindow.reset();
                message.reset();
                for (const Reference& window : children(*app)) {
                    if (name(window) == title && role(window) == RoleFrame)
                        mainWindow = window;
                    else if (findBelow(window, [&](const Reference& object) {
                                 return name(object).startsWith(told);
                             }))
                        message = window;
                }
                return mainWindow && message;
            },
            RegistrationTimeoutMs));
        QVERIFY(QList<quint32>({RoleAlert, RoleDialog}).contains(role(*message)));
        QVERIFY(program.state() == QProcess::Running);
        const QStringList errors = QString::fromUtf8(program.readAllStandardError()).split('\n');
        QVERIFY2(errors.contains(standardError), qPrintable(errors.join('\n')));
    }

    void comparisonTableIsReadWithItsHeadersAndCells() {
        QTemporaryDir folder;
        QStringList files;
        for (const auto& [rater, text] : {std::pair{"anna", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0"},
                                          std::pair{"boris", "2|3|-1|2|0|0|0|0|0|0|0|0|0|0|0"}}) {
            files.append(folder.filePath(QStringLiteral("%1.tarvel").arg(rater)));
            QFile file(files.back());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(text) + '\n');
        }
        form->CompareFiles(files);
        TCompareForm& compare = form->CompareForm();
        QVERIFY(QTest::qWaitForWindowExposed(&compare));

        const std::optional<Reference> comparison = window(compare.windowTitle());
        QVERIFY2(comparison, qPrintable(compare.windowTitle()));
        const std::optional<Reference> table = findBelow(*comparison, [&](const Reference& object) {
            return role(object) == RoleTable && name(object) == QStringLiteral("Оценки признаков");
        });
        QVERIFY(table);
        const std::optional<Reference> header =
            tablePart(*table, QStringLiteral("GetColumnHeader"), {2});
        QVERIFY(header);
        QCOMPARE(name(*header), QStringLiteral("boris"));
        const std::optional<Reference> rowHeader =
            tablePart(*table, QStringLiteral("GetRowHeader"), {0});
        QVERIFY(rowHeader);
        QCOMPARE(name(*rowHeader), QStringLiteral("Экстраверсия — Интроверсия"));
        const std::optional<Reference> cell =
            tablePart(*table, QStringLiteral("GetAccessibleAt"), {0, 2});
        QVERIFY(cell);
        QCOMPARE(name(*cell), QStringLiteral("Интроверсия, уверенность 2 из 4"));
        const std::optional<Reference> disputed =
            tablePart(*table, QStringLiteral("GetAccessibleAt"), {2, 2});
        QVERIFY(disputed);
        QCOMPARE(property(*disputed, QStringLiteral("Description")),
                 QStringLiteral("Спорный признак: оценки склоняются к разным полюсам"));
    }
};

QTEST_MAIN(AtSpiTest)
#include "atspi_test.moc"

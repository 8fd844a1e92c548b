#include "platform/browser/PdfStamp.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <memory>
#include <optional>

namespace platform::PdfStamp {

namespace {

// A PDF value. Numbers, Booleans and strings keep their source text, so that
// what is copied is written back byte for byte.
struct Value {
    enum class Kind { Null, Atom, Name, String, Array, Dictionary, Reference };
    Kind kind = Kind::Null;
    QByteArray text;         // Atom and String: the token; Name: without the slash
    QList<QByteArray> keys;  // Dictionary keys, without the slash
    QList<Value> items;      // Array items or Dictionary values
    int number = 0;          // Reference
    int generation = 0;

    static Value name(const QByteArray& n)
    {
        Value v;
        v.kind = Kind::Name;
        v.text = n;
        return v;
    }
    static Value atom(const QByteArray& t)
    {
        Value v;
        v.kind = Kind::Atom;
        v.text = t;
        return v;
    }
    static Value reference(int n, int g = 0)
    {
        Value v;
        v.kind = Kind::Reference;
        v.number = n;
        v.generation = g;
        return v;
    }
    static Value array(QList<Value> items = {})
    {
        Value v;
        v.kind = Kind::Array;
        v.items = std::move(items);
        return v;
    }
    static Value dictionary()
    {
        Value v;
        v.kind = Kind::Dictionary;
        return v;
    }

    bool is(Kind k) const { return kind == k; }
    const Value* get(const QByteArray& key) const
    {
        const qsizetype i = keys.indexOf(key);
        return i < 0 ? nullptr : &items[i];
    }
    void set(const QByteArray& key, Value value)
    {
        const qsizetype i = keys.indexOf(key);
        if (i < 0) {
            keys.append(key);
            items.append(std::move(value));
        } else {
            items[i] = std::move(value);
        }
    }
    void remove(const QByteArray& key)
    {
        const qsizetype i = keys.indexOf(key);
        if (i >= 0) {
            keys.removeAt(i);
            items.removeAt(i);
        }
    }
};

struct Object {
    Value value;
    bool hasStream = false;
    QByteArray stream; // raw (still encoded) stream bytes
};

bool isWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

class Parser {
public:
    Parser(const QByteArray& data, qsizetype pos) : m_data(data), m_pos(pos) {}

    qsizetype pos() const { return m_pos; }
    void setPos(qsizetype pos) { m_pos = pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }

    void skipWhite()
    {
        while (m_pos < m_data.size()) {
            const char c = m_data.at(m_pos);
            if (isWhite(c)) {
                ++m_pos;
            } else if (c == '%') {
                while (m_pos < m_data.size() && m_data.at(m_pos) != '\n' &&
                       m_data.at(m_pos) != '\r') {
                    ++m_pos;
                }
            } else {
                break;
            }
        }
    }

    // A run of regular characters (a number or a keyword).
    QByteArray word()
    {
        skipWhite();
        const qsizetype start = m_pos;
        while (m_pos < m_data.size() && !isWhite(m_data.at(m_pos)) &&
               !isDelimiter(m_data.at(m_pos))) {
            ++m_pos;
        }
        return m_data.mid(start, m_pos - start);
    }

    bool keyword(const char* expected)
    {
        const qsizetype saved = m_pos;
        if (word() == expected) {
            return true;
        }
        m_pos = saved;
        return false;
    }

    std::optional<int> integer()
    {
        const qsizetype saved = m_pos;
        bool ok = false;
        const int n = word().toInt(&ok);
        if (ok) {
            return n;
        }
        m_pos = saved;
        return std::nullopt;
    }

    bool value(Value& out, int depth = 0)
    {
        if (depth > 64) {
            return false;
        }
        skipWhite();
        if (atEnd()) {
            return false;
        }
        const char c = m_data.at(m_pos);
        if (c == '/') {
            ++m_pos;
            const qsizetype start = m_pos;
            while (m_pos < m_data.size() && !isWhite(m_data.at(m_pos)) &&
                   !isDelimiter(m_data.at(m_pos))) {
                ++m_pos;
            }
            out = Value::name(m_data.mid(start, m_pos - start));
            return true;
        }
        if (c == '(') {
            return literalString(out);
        }
        if (c == '<' && m_pos + 1 < m_data.size() && m_data.at(m_pos + 1) == '<') {
            m_pos += 2;
            out = Value::dictionary();
            for (;;) {
                skipWhite();
                if (m_data.mid(m_pos, 2) == ">>") {
                    m_pos += 2;
                    return true;
                }
                Value key;
                if (!value(key, depth + 1) || !key.is(Value::Kind::Name)) {
                    return false;
                }
                Value item;
                if (!value(item, depth + 1)) {
                    return false;
                }
                out.keys.append(key.text);
                out.items.append(item);
            }
        }
        if (c == '<') {
            const qsizetype end = m_data.indexOf('>', m_pos);
            if (end < 0) {
                return false;
            }
            out.kind = Value::Kind::String;
            out.text = m_data.mid(m_pos, end + 1 - m_pos);
            m_pos = end + 1;
            return true;
        }
        if (c == '[') {
            ++m_pos;
            out = Value::array();
            for (;;) {
                skipWhite();
                if (atEnd()) {
                    return false;
                }
                if (m_data.at(m_pos) == ']') {
                    ++m_pos;
                    return true;
                }
                Value item;
                if (!value(item, depth + 1)) {
                    return false;
                }
                out.items.append(item);
            }
        }
        const QByteArray token = word();
        if (token.isEmpty()) {
            return false;
        }
        if (token == "null") {
            out = Value();
            return true;
        }
        // "n g R" is a reference; anything else a plain atom.
        bool isNumber = false;
        const int number = token.toInt(&isNumber);
        if (isNumber) {
            const qsizetype saved = m_pos;
            const std::optional<int> generation = integer();
            if (generation && keyword("R")) {
                out = Value::reference(number, *generation);
                return true;
            }
            m_pos = saved;
        }
        out = Value::atom(token);
        return true;
    }

private:
    bool literalString(Value& out)
    {
        const qsizetype start = m_pos;
        int depth = 0;
        while (m_pos < m_data.size()) {
            const char c = m_data.at(m_pos++);
            if (c == '\\') {
                ++m_pos;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                out.kind = Value::Kind::String;
                out.text = m_data.mid(start, m_pos - start);
                return true;
            }
        }
        return false;
    }

    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

void write(QByteArray& out, const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Null:
        out += "null";
        break;
    case Value::Kind::Atom:
    case Value::Kind::String:
        out += v.text;
        break;
    case Value::Kind::Name:
        out += '/';
        out += v.text;
        break;
    case Value::Kind::Reference:
        out += QByteArray::number(v.number) + ' ' + QByteArray::number(v.generation) + " R";
        break;
    case Value::Kind::Array:
        out += '[';
        for (qsizetype i = 0; i < v.items.size(); ++i) {
            if (i) {
                out += ' ';
            }
            write(out, v.items[i]);
        }
        out += ']';
        break;
    case Value::Kind::Dictionary:
        out += "<<";
        for (qsizetype i = 0; i < v.keys.size(); ++i) {
            out += '/';
            out += v.keys[i];
            out += ' ';
            write(out, v.items[i]);
            out += '\n';
        }
        out += ">>";
        break;
    }
}

QByteArray serialized(const Value& v)
{
    QByteArray out;
    write(out, v);
    return out;
}

std::optional<double> numberOf(const Value* v)
{
    if (!v || !v->is(Value::Kind::Atom)) {
        return std::nullopt;
    }
    bool ok = false;
    const double d = v->text.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

class Document {
public:
    explicit Document(const QByteArray& data) : m_data(data) {}

    bool load(QString& error)
    {
        const qsizetype at = m_data.lastIndexOf("startxref");
        if (at < 0) {
            error = QStringLiteral("The document has no cross-reference table.");
            return false;
        }
        Parser p(m_data, at + 9);
        const std::optional<int> offset = p.integer();
        if (!offset) {
            error = QStringLiteral("The document's cross-reference offset is damaged.");
            return false;
        }
        m_startXref = *offset;
        QSet<qint64> seen;
        qint64 next = m_startXref;
        bool first = true;
        while (next >= 0 && !seen.contains(next)) {
            seen.insert(next);
            Value trailer;
            if (!readXrefSection(next, trailer, error)) {
                return false;
            }
            if (first) {
                m_trailer = trailer;
                first = false;
            }
            const std::optional<double> prev = numberOf(trailer.get("Prev"));
            next = prev ? qint64(*prev) : -1;
        }
        if (!collectPages(error)) {
            return false;
        }
        return true;
    }

    const Value& trailer() const { return m_trailer; }
    qint64 startXref() const { return m_startXref; }
    const QList<int>& pages() const { return m_pages; }
    int generationOf(int number) const { return m_generations.value(number, 0); }

    // Shared, so that holding one across further look-ups is safe.
    std::shared_ptr<const Object> object(int number)
    {
        auto cached = m_cache.constFind(number);
        if (cached != m_cache.constEnd()) {
            return cached.value();
        }
        if (m_loading.contains(number) || !m_offsets.contains(number)) {
            return nullptr;
        }
        m_loading.insert(number);
        auto obj = std::make_shared<Object>();
        const bool ok = readObject(m_offsets.value(number), number, *obj);
        m_loading.remove(number);
        if (!ok) {
            return nullptr;
        }
        m_cache.insert(number, obj);
        return obj;
    }

    // A value with one level of reference followed.
    Value resolved(const Value& v)
    {
        if (!v.is(Value::Kind::Reference)) {
            return v;
        }
        const std::shared_ptr<const Object> obj = object(v.number);
        return obj ? obj->value : Value();
    }

    // A page attribute, following the page tree up for inherited ones.
    std::optional<Value> pageAttribute(int page, const QByteArray& key)
    {
        int number = page;
        for (int depth = 0; depth < 64; ++depth) {
            const std::shared_ptr<const Object> obj = object(number);
            if (!obj) {
                return std::nullopt;
            }
            if (const Value* v = obj->value.get(key)) {
                return resolved(*v);
            }
            const Value* parent = obj->value.get("Parent");
            if (!parent || !parent->is(Value::Kind::Reference)) {
                return std::nullopt;
            }
            number = parent->number;
        }
        return std::nullopt;
    }

    std::optional<QRectF> mediaBox(int page)
    {
        const std::optional<Value> box = pageAttribute(page, "MediaBox");
        if (!box || !box->is(Value::Kind::Array) || box->items.size() != 4) {
            return std::nullopt;
        }
        double c[4];
        for (int i = 0; i < 4; ++i) {
            const Value item = resolved(box->items[i]);
            const std::optional<double> n = numberOf(&item);
            if (!n) {
                return std::nullopt;
            }
            c[i] = *n;
        }
        return QRectF(QPointF(c[0], c[1]), QPointF(c[2], c[3])).normalized();
    }

private:
    bool readXrefSection(qint64 offset, Value& trailer, QString& error)
    {
        Parser p(m_data, offset);
        if (!p.keyword("xref")) {
            // A cross-reference stream (PDF 1.5): not made by the writers we read.
            error = QStringLiteral("The document's cross-reference table is not supported.");
            return false;
        }
        for (;;) {
            if (p.keyword("trailer")) {
                break;
            }
            const std::optional<int> first = p.integer();
            const std::optional<int> count = p.integer();
            if (!first || !count || *count < 0) {
                error = QStringLiteral("The document's cross-reference table is damaged.");
                return false;
            }
            for (int i = 0; i < *count; ++i) {
                const std::optional<int> where = p.integer();
                const std::optional<int> generation = p.integer();
                const QByteArray kind = p.word();
                if (!where || !generation || (kind != "n" && kind != "f")) {
                    error = QStringLiteral("The document's cross-reference table is damaged.");
                    return false;
                }
                const int number = *first + i;
                // Later sections (read first) win over earlier ones.
                if (kind == "n" && !m_known.contains(number)) {
                    m_offsets.insert(number, *where);
                    m_generations.insert(number, *generation);
                }
                m_known.insert(number);
            }
        }
        if (!p.value(trailer) || !trailer.is(Value::Kind::Dictionary)) {
            error = QStringLiteral("The document's trailer is damaged.");
            return false;
        }
        return true;
    }

    bool readObject(qint64 offset, int number, Object& obj)
    {
        Parser p(m_data, offset);
        const std::optional<int> n = p.integer();
        const std::optional<int> g = p.integer();
        if (!n || *n != number || !g || !p.keyword("obj") || !p.value(obj.value)) {
            return false;
        }
        p.skipWhite();
        if (!p.keyword("stream")) {
            return true;
        }
        qsizetype start = p.pos();
        if (m_data.mid(start, 2) == "\r\n") {
            start += 2;
        } else if (start < m_data.size() &&
                   (m_data.at(start) == '\n' || m_data.at(start) == '\r')) {
            start += 1;
        }
        const Value* lengthValue = obj.value.get("Length");
        if (!lengthValue) {
            return false;
        }
        const Value length = resolved(*lengthValue);
        const std::optional<double> bytes = numberOf(&length);
        if (!bytes || *bytes < 0 || start + qsizetype(*bytes) > m_data.size()) {
            return false;
        }
        obj.hasStream = true;
        obj.stream = m_data.mid(start, qsizetype(*bytes));
        return true;
    }

    bool collectPages(QString& error)
    {
        const Value* root = m_trailer.get("Root");
        const Value catalog = root ? resolved(*root) : Value();
        const Value* pagesRef = catalog.get("Pages");
        if (!pagesRef || !pagesRef->is(Value::Kind::Reference)) {
            error = QStringLiteral("The document has no pages.");
            return false;
        }
        QSet<int> visited;
        QList<int> stack{pagesRef->number};
        while (!stack.isEmpty()) {
            const int number = stack.takeLast();
            if (visited.contains(number)) {
                continue;
            }
            visited.insert(number);
            const std::shared_ptr<const Object> node = object(number);
            if (!node) {
                error = QStringLiteral("The document's page tree is damaged.");
                return false;
            }
            const Value* type = node->value.get("Type");
            if (type && type->text == "Page") {
                m_pages.append(number);
                continue;
            }
            const Value* kidsValue = node->value.get("Kids");
            const Value kids = kidsValue ? resolved(*kidsValue) : Value();
            for (qsizetype i = kids.items.size() - 1; i >= 0; --i) {
                if (kids.items[i].is(Value::Kind::Reference)) {
                    stack.append(kids.items[i].number);
                }
            }
        }
        return true;
    }

    const QByteArray& m_data;
    Value m_trailer;
    qint64 m_startXref = 0;
    QHash<int, qint64> m_offsets;
    QHash<int, int> m_generations;
    QSet<int> m_known;
    QHash<int, std::shared_ptr<const Object>> m_cache;
    QSet<int> m_loading;
    QList<int> m_pages;
};

// The objects appended to the base document, numbered after its own.
class Update {
public:
    Update(const QByteArray& base, int firstNumber) : m_out(base), m_next(firstNumber)
    {
        if (!m_out.endsWith('\n')) {
            m_out += '\n';
        }
    }

    int reserve() { return m_next++; }
    int size() const { return m_next; }

    void add(int number, int generation, const Value& value, const QByteArray* stream = nullptr)
    {
        m_offsets.insert(number, {m_out.size(), generation});
        m_out += QByteArray::number(number) + ' ' + QByteArray::number(generation) + " obj\n";
        if (stream) {
            Value dict = value;
            dict.set("Length", Value::atom(QByteArray::number(stream->size())));
            write(m_out, dict);
            m_out += "\nstream\n";
            m_out += *stream;
            m_out += "\nendstream";
        } else {
            write(m_out, value);
        }
        m_out += "\nendobj\n";
    }

    QByteArray finish(const Value& baseTrailer, qint64 previousXref)
    {
        const qint64 xref = m_out.size();
        m_out += "xref\n";
        auto it = m_offsets.constBegin();
        while (it != m_offsets.constEnd()) {
            // One subsection per run of consecutive numbers.
            auto end = it;
            int count = 0;
            while (end != m_offsets.constEnd() && end.key() == it.key() + count) {
                ++end;
                ++count;
            }
            m_out += QByteArray::number(it.key()) + ' ' + QByteArray::number(count) + '\n';
            for (; it != end; ++it) {
                m_out += QByteArray::number(it.value().first).rightJustified(10, '0') + ' ' +
                         QByteArray::number(it.value().second).rightJustified(5, '0') + " n\r\n";
            }
        }
        Value trailer = Value::dictionary();
        trailer.set("Size", Value::atom(QByteArray::number(m_next)));
        for (const char* key : {"Root", "Info", "ID"}) {
            if (const Value* v = baseTrailer.get(key)) {
                trailer.set(key, *v);
            }
        }
        trailer.set("Prev", Value::atom(QByteArray::number(previousXref)));
        m_out += "trailer\n" + serialized(trailer) + "\nstartxref\n" + QByteArray::number(xref) +
                 "\n%%EOF\n";
        return m_out;
    }

private:
    QByteArray m_out;
    int m_next = 0;
    QMap<int, QPair<qint64, int>> m_offsets;
};

// Copies objects of the overlay into the update, giving them new numbers.
class Copier {
public:
    Copier(Document& source, Update& update) : m_source(source), m_update(update) {}

    Value copy(const Value& v)
    {
        switch (v.kind) {
        case Value::Kind::Reference:
            return Value::reference(numberFor(v.number));
        case Value::Kind::Array:
        case Value::Kind::Dictionary: {
            Value out = v;
            for (qsizetype i = 0; i < out.items.size(); ++i) {
                // Page-tree links would drag the overlay's whole document along.
                if (v.kind == Value::Kind::Dictionary && v.keys[i] == "Parent") {
                    out.items[i] = Value();
                    continue;
                }
                out.items[i] = copy(v.items[i]);
            }
            return out;
        }
        default:
            return v;
        }
    }

    bool flush()
    {
        while (!m_pending.isEmpty()) {
            const int old = m_pending.takeFirst();
            const std::shared_ptr<const Object> obj = m_source.object(old);
            if (!obj) {
                return false;
            }
            const Value value = copy(obj->value);
            m_update.add(m_numbers.value(old), 0, value, obj->hasStream ? &obj->stream : nullptr);
        }
        return true;
    }

private:
    int numberFor(int old)
    {
        auto it = m_numbers.constFind(old);
        if (it != m_numbers.constEnd()) {
            return it.value();
        }
        const int number = m_update.reserve();
        m_numbers.insert(old, number);
        m_pending.append(old);
        return number;
    }

    Document& m_source;
    Update& m_update;
    QHash<int, int> m_numbers;
    QList<int> m_pending;
};

constexpr char StampName[] = "QuarnStamp";

} // namespace

QList<QRectF> pageBoxes(const QByteArray& pdf, QString& error)
{
    Document doc(pdf);
    if (!doc.load(error)) {
        return {};
    }
    QList<QRectF> boxes;
    for (int page : doc.pages()) {
        const std::optional<QRectF> box = doc.mediaBox(page);
        if (!box) {
            error = QStringLiteral("A page of the document has no size.");
            return {};
        }
        boxes.append(*box);
    }
    return boxes;
}

QByteArray stamp(const QByteArray& base, const QByteArray& overlay, QString& error)
{
    Document target(base);
    Document source(overlay);
    if (!target.load(error) || !source.load(error)) {
        return {};
    }
    const std::optional<double> size = numberOf(target.trailer().get("Size"));
    if (!size || *size < 1) {
        error = QStringLiteral("The document's trailer is damaged.");
        return {};
    }
    Update update(base, int(*size));
    Copier copier(source, update);

    // Shared by the pages: the base content runs in a saved graphics state,
    // then the overlay is drawn from the page's untouched coordinates.
    const int before = update.reserve();
    const QByteArray saveState("q\n");
    update.add(before, 0, Value::dictionary(), &saveState);
    QHash<QByteArray, int> drawStreams; // by the form's resource name

    const qsizetype count = qMin(target.pages().size(), source.pages().size());
    for (qsizetype i = 0; i < count; ++i) {
        const int page = target.pages().at(i);
        const int overlayPage = source.pages().at(i);
        const std::optional<QRectF> box = target.mediaBox(page);
        const std::optional<QRectF> overlayBox = source.mediaBox(overlayPage);
        const std::shared_ptr<const Object> pageObject = target.object(page);
        const std::shared_ptr<const Object> overlayObject = source.object(overlayPage);
        if (!box || !overlayBox || !pageObject || !overlayObject) {
            error = QStringLiteral("A page of the document is damaged.");
            return {};
        }

        // The overlay page becomes a form drawn over the base page.
        const Value* contentsValue = overlayObject->value.get("Contents");
        Value contents = contentsValue ? source.resolved(*contentsValue) : Value();
        std::shared_ptr<const Object> stream;
        if (contentsValue && contentsValue->is(Value::Kind::Reference)) {
            stream = source.object(contentsValue->number);
        } else if (contents.is(Value::Kind::Array) && contents.items.size() == 1 &&
                   contents.items[0].is(Value::Kind::Reference)) {
            stream = source.object(contents.items[0].number);
        }
        if (!stream || !stream->hasStream) {
            error = QStringLiteral("The page overlay has no single content stream.");
            return {};
        }
        Value form = Value::dictionary();
        form.set("Type", Value::name("XObject"));
        form.set("Subtype", Value::name("Form"));
        form.set("BBox", Value::array({Value::atom(QByteArray::number(overlayBox->left())),
                                       Value::atom(QByteArray::number(overlayBox->top())),
                                       Value::atom(QByteArray::number(overlayBox->right())),
                                       Value::atom(QByteArray::number(overlayBox->bottom()))}));
        form.set("Matrix",
                 Value::array({Value::atom("1"), Value::atom("0"), Value::atom("0"),
                               Value::atom("1"),
                               Value::atom(QByteArray::number(box->left() - overlayBox->left())),
                               Value::atom(QByteArray::number(box->top() - overlayBox->top()))}));
        if (const std::optional<Value> resources = source.pageAttribute(overlayPage, "Resources")) {
            form.set("Resources", copier.copy(*resources));
        }
        if (const Value* filter = stream->value.get("Filter")) {
            form.set("Filter", copier.copy(*filter));
        }
        if (const Value* parms = stream->value.get("DecodeParms")) {
            form.set("DecodeParms", copier.copy(*parms));
        }
        const int formNumber = update.reserve();
        update.add(formNumber, 0, form, &stream->stream);

        // The base page, rewritten with the form among its resources.
        Value pageDict = pageObject->value;
        Value resources = target.pageAttribute(page, "Resources").value_or(Value::dictionary());
        if (!resources.is(Value::Kind::Dictionary)) {
            resources = Value::dictionary();
        }
        const Value* xobjectsValue = resources.get("XObject");
        Value xobjects = xobjectsValue ? target.resolved(*xobjectsValue) : Value::dictionary();
        if (!xobjects.is(Value::Kind::Dictionary)) {
            xobjects = Value::dictionary();
        }
        // A page stamped before keeps its earlier form under its own name.
        QByteArray name = StampName;
        for (int n = 1; xobjects.get(name); ++n) {
            name = StampName + QByteArray::number(n);
        }
        xobjects.set(name, Value::reference(formNumber));
        if (!drawStreams.contains(name)) {
            const QByteArray draw = "\nQ q /" + name + " Do Q\n";
            const int number = update.reserve();
            update.add(number, 0, Value::dictionary(), &draw);
            drawStreams.insert(name, number);
        }
        resources.set("XObject", xobjects);
        pageDict.set("Resources", resources);

        QList<Value> parts{Value::reference(before)};
        if (const Value* old = pageObject->value.get("Contents")) {
            const Value oldContents =
                old->is(Value::Kind::Reference) ? target.resolved(*old) : *old;
            if (oldContents.is(Value::Kind::Array)) {
                parts += oldContents.items;
            } else {
                parts.append(*old);
            }
        }
        parts.append(Value::reference(drawStreams.value(name)));
        pageDict.set("Contents", Value::array(parts));
        update.add(page, target.generationOf(page), pageDict);
    }
    if (!copier.flush()) {
        error = QStringLiteral("The page overlay is damaged.");
        return {};
    }
    return update.finish(target.trailer(), target.startXref());
}

} // namespace platform::PdfStamp

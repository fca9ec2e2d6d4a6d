<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Cli</name>
    <message>
        <source>invalid JSON at offset %1: %2</source>
        <translation>잘못된 JSON (오프셋 %1): %2</translation>
    </message>
    <message>
        <source>the JSON is not an object</source>
        <translation>JSON이 객체가 아닙니다</translation>
    </message>
    <message>
        <source>no product with the code &apos;%1&apos;</source>
        <translation>코드가 &apos;%1&apos;인 제품이 없습니다</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>알 수 없는 명령 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: quilllabel-cli COMMAND [ARGUMENTS]</source>
        <translation>사용법: quilllabel-cli COMMAND [ARGUMENTS]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>이 도움말을 보입니다</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>버전을 보입니다</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>경고: %1</translation>
    </message>
    <message>
        <source>summary of the sample document</source>
        <translation>견본 문서의 요약</translation>
    </message>
    <message>
        <source>a label document as JSON on standard output</source>
        <translation>라벨 문서를 JSON으로 표준 출력에 씁니다</translation>
    </message>
    <message>
        <source>a label document from JSON as dump writes it</source>
        <translation>dump가 쓰는 JSON으로 라벨 문서를 만듭니다</translation>
    </message>
    <message>
        <source>the records and integers of a document, snapshot or clipboard file</source>
        <translation>문서, 스냅숏, 클립보드 파일의 레코드와 정수</translation>
    </message>
    <message>
        <source>the label paper products (alone: its options)</source>
        <translation>라벨 용지 제품 (단독으로: 옵션 안내)</translation>
    </message>
    <message>
        <source>a new empty document on a catalogue product</source>
        <translation>카탈로그 제품으로 빈 새 문서를 만듭니다</translation>
    </message>
    <message>
        <source>list, print (CSV) or export a data list</source>
        <translation>데이터목록을 나열, 출력(CSV) 또는 내보냅니다</translation>
    </message>
    <message>
        <source>one cell drawn as the work area shows it</source>
        <translation>작업 영역에 보이는 대로 칸 하나를 그립니다</translation>
    </message>
    <message>
        <source>the document font names and the fonts drawing them</source>
        <translation>문서의 글꼴 이름과 실제로 그리는 글꼴</translation>
    </message>
    <message>
        <source>print the sheets</source>
        <translation>용지를 인쇄합니다</translation>
    </message>
    <message>
        <source>a sheet as the preview shows it</source>
        <translation>미리보기에 보이는 대로 용지 한 장을 그립니다</translation>
    </message>
    <message>
        <source>the print queues with driver, port and status</source>
        <translation>인쇄 대기열과 드라이버, 포트, 상태</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>       (an existing .xlsx or .sqlite OUT gets the sheet or table added; an existing
       file, table or whole workbook is replaced only with --replace)</source>
        <translation>       (OUT이 이미 있는 .xlsx 또는 .sqlite 파일이면 시트나 테이블을 더합니다. 이미 있는
       파일, 테이블, 통합 문서 전체는 --replace가 있을 때만 바꿉니다)</translation>
    </message>
    <message>
        <source>  edit changes the list&apos;s own file in one write: records numbered from 1 as the list shows them;
  only the changed records are written, or nothing when a change is refused.
  tables, show and edit read a text list as --encoding auto|utf-8|cp949|utf-16|windows-1252|johab
  and --delimiter ,|;|tab|pipe|CHAR say (both told from the file when not given).
Lists: Paradox .db, dBase .dbf, Excel .xls/.xlsx, OpenDocument .ods, Access .mdb/.accdb
(read only), text .csv/.txt and SQLite .sqlite files; lists on database servers by URL in
place of FILE[:TABLE]: postgresql://USER@HOST[:PORT]/DB?table=T (or view=V, or query=
URL-encoded SELECT; &amp;write=on lets edit change a table with a primary key), mysql://...,
odbc://DSN?table=T; the password from QUILL_DB_PASSWORD or the file QUILL_DB_PASSWORD_FILE.</source>
        <translation>  edit는 목록의 파일을 한 번에 고쳐 씁니다. 레코드 번호는 목록에 보이는 순서로 1부터입니다.
  바뀐 레코드만 쓰며, 변경이 하나라도 거부되면 아무것도 쓰지 않습니다.
  tables, show, edit는 텍스트 목록을 --encoding auto|utf-8|cp949|utf-16|windows-1252|johab
  와 --delimiter ,|;|tab|pipe|CHAR 대로 읽습니다 (주지 않으면 둘 다 파일에서 알아냅니다).
목록: Paradox .db, dBase .dbf, Excel .xls/.xlsx, OpenDocument .ods, Access .mdb/.accdb
(읽기 전용), 텍스트 .csv/.txt, SQLite .sqlite 파일. 데이터베이스 서버의 목록은 FILE[:TABLE]
대신 URL로: postgresql://USER@HOST[:PORT]/DB?table=T (또는 view=V, 또는 query=
URL 인코딩한 SELECT. &amp;write=on이면 edit가 기본 키가 있는 테이블을 고칩니다), mysql://...,
odbc://DSN?table=T. 암호는 QUILL_DB_PASSWORD 또는 QUILL_DB_PASSWORD_FILE 파일에서 읽습니다.</translation>
    </message>
    <message>
        <source>a subcommand is needed</source>
        <translation>하위 명령이 필요합니다</translation>
    </message>
    <message>
        <source>data lists: tables, show, convert, edit</source>
        <translation>data의 하위 명령: tables, show, convert, edit</translation>
    </message>
    <message>
        <source>unknown subcommand %1</source>
        <translation>알 수 없는 하위 명령 %1</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>임시 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>convert takes IN and OUT</source>
        <translation>convert에는 IN과 OUT이 필요합니다</translation>
    </message>
    <message>
        <source>%1 records written to %2</source>
        <translation>레코드 %1개를 %2에 썼습니다</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>one list at a time</source>
        <translation>목록은 한 번에 하나만 줄 수 있습니다</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1에 값이 필요합니다</translation>
    </message>
    <message>
        <source>--set takes RECORD:FIELD=VALUE (records from 1): %1</source>
        <translation>--set에는 RECORD:FIELD=VALUE를 주십시오 (레코드는 1부터): %1</translation>
    </message>
    <message>
        <source>--delete takes a record number from 1: %1</source>
        <translation>--delete에는 1부터 세는 레코드 번호를 주십시오: %1</translation>
    </message>
    <message>
        <source>a list is needed</source>
        <translation>목록이 필요합니다</translation>
    </message>
    <message>
        <source>nothing to change: give --set, --append or --delete</source>
        <translation>바꿀 내용이 없습니다: --set, --append 또는 --delete를 주십시오</translation>
    </message>
    <message>
        <source>there is no field %1</source>
        <translation>%1 필드가 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value of field %2 (%3)</source>
        <translation>&apos;%1&apos;은(는) %2 필드(%3)의 값이 될 수 없습니다</translation>
    </message>
    <message>
        <source>record %1: the list has %2 records</source>
        <translation>레코드 %1: 목록의 레코드는 %2개입니다</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>레코드 %1</translation>
    </message>
    <message>
        <source>--append: %1 values for %2 fields</source>
        <translation>--append: 필드 %2개에 값이 %1개입니다</translation>
    </message>
    <message>
        <source>new record %1</source>
        <translation>새 레코드 %1</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1. 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>%1 changed, %2 added, %3 deleted</source>
        <translation>%1개 변경, %2개 추가, %3개 삭제</translation>
    </message>
    <message>
        <source>show takes one FILE</source>
        <translation>show에는 FILE을 하나만 줍니다</translation>
    </message>
    <message>
        <source>--limit needs a number</source>
        <translation>--limit에는 숫자가 필요합니다</translation>
    </message>
    <message>
        <source>bad option %1 %2</source>
        <translation>잘못된 옵션 %1 %2</translation>
    </message>
    <message>
        <source>show needs a FILE</source>
        <translation>show에는 FILE이 필요합니다</translation>
    </message>
    <message>
        <source>the list has %1 fields; --where, --like and --order work on lists of at most %2</source>
        <translation>목록의 필드가 %1개입니다. --where, --like, --order는 필드가 %2개 이하인 목록에만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>tables takes one FILE</source>
        <translation>tables에는 FILE을 하나만 줍니다</translation>
    </message>
    <message>
        <source>no product with this code</source>
        <translation>이 코드의 제품이 없습니다</translation>
    </message>
    <message>
        <source>the font &quot;%1&quot; is not installed; it is drawn with &quot;%2&quot;</source>
        <translation>글꼴 &quot;%1&quot;이(가) 설치되어 있지 않아 &quot;%2&quot;(으)로 그립니다</translation>
    </message>
    <message>
        <source>no inner cut outline for %1: %2</source>
        <translation>%1의 안쪽 재단선이 없습니다: %2</translation>
    </message>
    <message>
        <source>barcode data list</source>
        <translation>바코드 데이터목록</translation>
    </message>
    <message>
        <source>label data list</source>
        <translation>라벨 데이터목록</translation>
    </message>
    <message>
        <source>there are %1 sheet(s)</source>
        <translation>용지는 %1장입니다</translation>
    </message>
    <message>
        <source>the picture cannot be encoded as PNG</source>
        <translation>그림을 PNG로 만들 수 없습니다</translation>
    </message>
    <message>
        <source>  --feed: how a label lies on the roll: upright (its width across the head), turned (its width along the feed) or as the stock fits (auto)
  --length: each label&apos;s length on continuous tape, in mm or as long as its content needs
  --encoding and --delimiter say how the data lists read when they are text lists
  - reads a list from standard input (once, for both lists when both name it): CSV, or JSON lines with --data-format jsonl</source>
        <translation>  --feed: 롤 위에 라벨이 놓이는 방향: upright (폭이 헤드를 가로지름), turned (폭이 급지 방향) 또는 용지에 맞는 쪽 (auto)
  --length: 연속 테이프에서 라벨 하나의 길이, mm 또는 내용에 필요한 만큼 (content)
  --encoding과 --delimiter는 데이터목록이 텍스트 목록일 때 읽는 방법을 정합니다
  - 는 표준 입력에서 목록을 읽습니다 (두 목록이 모두 -이면 한 번만 읽어 함께 씀): CSV, 또는 --data-format jsonl이면 JSON 줄</translation>
    </message>
    <message>
        <source>--length applies to continuous tape only: %1 is a die-cut roll, whose labels are as long as they are cut</source>
        <translation>--length는 연속 테이프에만 쓸 수 있습니다: %1은(는) 라벨이 잘려 있는 롤이라 라벨 길이가 잘린 그대로입니다</translation>
    </message>
    <message>
        <source>quantity field</source>
        <translation>수량 필드</translation>
    </message>
    <message>
        <source>printing sheet %1 of %2</source>
        <translation>용지 %2장 중 %1번째 인쇄 중</translation>
    </message>
    <message>
        <source>printed %1 sheet(s) (%2 page(s)), %3 label(s), %4 record(s)</source>
        <translation>용지 %1장(%2쪽), 라벨 %3개, 레코드 %4개를 인쇄했습니다</translation>
    </message>
    <message>
        <source>to print the rest: --sheets %1-%2</source>
        <translation>나머지를 인쇄하려면: --sheets %1-%2</translation>
    </message>
    <message>
        <source>nothing to print</source>
        <translation>인쇄할 것이 없습니다</translation>
    </message>
    <message>
        <source>a date as YYYY-MM-DD</source>
        <translation>YYYY-MM-DD 형식의 날짜</translation>
    </message>
    <message>
        <source>a sheet N or sheets A-B (from 1 to 65535, A not after B)</source>
        <translation>용지 번호 N 또는 범위 A-B (1부터 65535까지, A는 B 이하)</translation>
    </message>
    <message>
        <source>a sheet number from 1</source>
        <translation>1 이상의 용지 번호</translation>
    </message>
    <message>
        <source>a whole number from 1 to 400</source>
        <translation>1부터 400까지의 정수</translation>
    </message>
    <message>
        <source>a whole number from 1 to 65535</source>
        <translation>1부터 65535까지의 정수</translation>
    </message>
    <message>
        <source>a whole number from 1 to 99</source>
        <translation>1부터 99까지의 정수</translation>
    </message>
    <message>
        <source>a number of millimetres</source>
        <translation>밀리미터 단위의 숫자</translation>
    </message>
    <message>
        <source>a length in millimetres from 5 to 1000, or content</source>
        <translation>5부터 1000까지의 밀리미터 길이 또는 content</translation>
    </message>
    <message>
        <source>csv or jsonl</source>
        <translation>csv 또는 jsonl</translation>
    </message>
    <message>
        <source>%1: unknown option, or a bad value &quot;%2&quot;</source>
        <translation>%1: 알 수 없는 옵션이거나 잘못된 값 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 값은 %2(이)어야 합니다. &quot;%3&quot;은(는) 잘못된 값입니다</translation>
    </message>
    <message>
        <source>more than one document given</source>
        <translation>문서가 둘 이상 주어졌습니다</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1에는 %2부터 %3까지의 정수를 주십시오. &quot;%4&quot;은(는) 잘못된 값입니다</translation>
    </message>
    <message>
        <source>no document given</source>
        <translation>문서가 주어지지 않았습니다</translation>
    </message>
    <message>
        <source>no output file given (-o OUT.png)</source>
        <translation>출력 파일이 주어지지 않았습니다 (-o OUT.png)</translation>
    </message>
    <message>
        <source>%1 has %2 records, not %3</source>
        <translation>%1의 레코드는 %2개라 %3번째가 없습니다</translation>
    </message>
    <message>
        <source>%1 has no cell %2 on page %3</source>
        <translation>%1의 %3쪽에 %2번째 칸이 없습니다</translation>
    </message>
    <message>
        <source>label data: %1</source>
        <translation>라벨 데이터: %1</translation>
    </message>
    <message>
        <source>barcode data: %1</source>
        <translation>바코드 데이터: %1</translation>
    </message>
    <message>
        <source>page %1, cell %2</source>
        <translation>%1쪽 %2번째 칸</translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation>인수를 받지 않습니다</translation>
    </message>
    <message>
        <source>pages: %1, cells per page: %2</source>
        <translation>페이지: %1, 페이지당 칸: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>표준 입력</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at character %2)</source>
        <translation>올바른 JSON이 아닙니다 (%2번째 문자에서 %1)</translation>
    </message>
    <message>
        <source>not a JSON object ({&quot;field&quot;: value, ...})</source>
        <translation>JSON 객체가 아닙니다 ({&quot;field&quot;: value, ...})</translation>
    </message>
    <message>
        <source>a key is empty; keys name the fields</source>
        <translation>빈 키가 있습니다. 키는 필드의 이름입니다</translation>
    </message>
    <message>
        <source>keys &quot;%1&quot; and &quot;%2&quot; differ only in letter case; fields are found ignoring it</source>
        <translation>키 &quot;%1&quot;과(와) &quot;%2&quot;은(는) 대소문자만 다릅니다. 필드는 대소문자를 가리지 않고 찾습니다</translation>
    </message>
    <message>
        <source>key &quot;%1&quot; is given twice</source>
        <translation>키 &quot;%1&quot;이(가) 두 번 있습니다</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; is an array or object; only texts, numbers, true, false and null are taken</source>
        <translation>&quot;%1&quot;의 값이 배열이나 객체입니다. 텍스트, 숫자, true, false, null만 받습니다</translation>
    </message>
    <message>
        <source>no JSON lines were given</source>
        <translation>JSON 줄이 하나도 없습니다</translation>
    </message>
    <message>
        <source>cannot keep standard input in a temporary file</source>
        <translation>표준 입력을 임시 파일에 보관할 수 없습니다</translation>
    </message>
    <message>
        <source>offset %1 is beyond the end of the file (%2 bytes)</source>
        <translation>오프셋 %1이(가) 파일의 끝(%2바이트)을 넘습니다</translation>
    </message>
    <message>
        <source>the stream is damaged</source>
        <translation>스트림이 손상되었습니다</translation>
    </message>
    <message>
        <source>--encoding takes auto, utf-8, cp949, utf-16, windows-1252 or johab, not %1</source>
        <translation>--encoding에는 auto, utf-8, cp949, utf-16, windows-1252, johab 중 하나를 주십시오. %1은(는) 잘못된 값입니다</translation>
    </message>
    <message>
        <source>--delimiter takes , ; tab pipe or one other punctuation character, not %1</source>
        <translation>--delimiter에는 , ; tab pipe 또는 다른 문장 부호 한 글자를 주십시오. %1은(는) 잘못된 값입니다</translation>
    </message>
</context>
<context>
    <name>PrinterSheetSink</name>
    <message>
        <source>the sheet has no page size</source>
        <translation>용지에 페이지 크기가 없습니다</translation>
    </message>
    <message>
        <source>the printer has no media named %1</source>
        <translation>프린터에 %1(이)라는 용지가 없습니다</translation>
    </message>
    <message>
        <source>cannot make a temporary folder for the job</source>
        <translation>인쇄 작업에 쓸 임시 폴더를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PrinterTexts</name>
    <message>
        <source>Ready</source>
        <translation>대기상태</translation>
    </message>
    <message>
        <source>No printer driver is installed. Install a printer driver first.</source>
        <translation>설치된 프린터 드라이브가 없습니다. 먼저 프린터 드라이브를 설치 하십시오.</translation>
    </message>
    <message>
        <source>Printer name is invalid.</source>
        <translation>프린터 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>There is a problem with the printer connection. Check it again.</source>
        <translation>프린터 연결에 문제가 있습니다. 다시 확인 하십시오.</translation>
    </message>
</context>
</TS>
